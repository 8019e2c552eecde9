// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/commandbutton.h"

#include <qdrawutil.h>
#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QPalette>
#include <QPen>
#include <QRect>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace platform {

namespace {

constexpr int captionFlags = Qt::AlignCenter | Qt::TextWordWrap;

// Room that is more than any caption needs, so that a measure is never cut short.
constexpr int unbounded = 1 << 20;

constexpr int bevelWidth = 2;
constexpr int bevelContrast = 160;  // percent, as QColor::lighter and darker take it
constexpr int focusInset = bevelWidth + 1;

}  // namespace

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent) {
  QSizePolicy policy = sizePolicy();
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

QStyleOptionButton CommandButton::styleOption(QSize size) const {
  QStyleOptionButton option;
  initStyleOption(&option);
  option.rect = QRect(QPoint(0, 0), size);
  return option;
}

QSize CommandButton::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  int widestWord = 0;
  for (const QString &word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
  }
  QStyleOptionButton option = styleOption(size());
  const QSize oneLine(widestWord, metrics.height());
  return style()->sizeFromContents(QStyle::CT_PushButton, &option, oneLine, this);
}

QSize CommandButton::minimumSizeHint() const { return sizeHint(); }

bool CommandButton::hasHeightForWidth() const { return true; }

int CommandButton::heightForWidth(int width) const {
  QStyleOptionButton option = styleOption(QSize(width, unbounded));
  const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  const QRect caption =
      fontMetrics().boundingRect(QRect(0, 0, contents.width(), unbounded), captionFlags, text());
  return caption.height() + (unbounded - contents.height());
}

void CommandButton::paintEvent(QPaintEvent * /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const bool down = option.state & QStyle::State_Sunken;
  // The face is flat in the back colour, as the style's gradient would lighten the colour the
  // form was designed with; the bevel is shades of that colour, so it stays recognisable.
  const QColor back = option.palette.color(QPalette::Button);
  QPalette bevel = option.palette;
  bevel.setColor(QPalette::Light, back.lighter(bevelContrast));
  bevel.setColor(QPalette::Dark, back.darker(bevelContrast));
  const QBrush face(back);
  qDrawShadePanel(&painter, rect(), bevel, down, bevelWidth, &face);
  if (option.state & QStyle::State_HasFocus) {
    painter.setPen(QPen(option.palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(focusInset, focusInset, -focusInset - 1, -focusInset - 1));
  }
  QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  if (down) contents.translate(1, 1);
  painter.drawItemText(contents, captionFlags, option.palette, isEnabled(), option.text,
                       QPalette::ButtonText);
}

}  // namespace platform
