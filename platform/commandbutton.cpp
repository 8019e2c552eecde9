#include "platform/commandbutton.h"

#include <QFontMetrics>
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
  // The style draws the face and the focus frame; the caption is drawn here, wrapped.
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.drawItemText(contents, captionFlags, option.palette, isEnabled(), caption,
                       QPalette::ButtonText);
}

}  // namespace platform
