// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/design_table.h"

#include <QAbstractButton>
#include <QColor>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "platform/appearance.h"
#include "platform/commandbutton.h"
#include "platform/geometry.h"
#include "platform/lineshape.h"
#include "platform/optionbutton.h"
#include "platform/picturebox.h"

namespace platform {

namespace {

QWidget *newControl(ControlKind kind, QWidget *parent) {
  switch (kind) {
    case ControlKind::TextBox: {
      auto *box = new QLineEdit(parent);
      // A text box takes text of any length, as the field check examines texts of any length.
      box->setMaxLength(std::numeric_limits<int>::max());
      return box;
    }
    case ControlKind::Label:
      return new QLabel(parent);
    case ControlKind::CommandButton:
      return new CommandButton(parent);
    case ControlKind::OptionButton:
      return new OptionButton(parent);
    case ControlKind::PictureBox:
      return new PictureBox(parent);
  }
  return new QWidget(parent);
}

void setCaption(QWidget *control, const QString &caption) {
  if (auto *label = qobject_cast<QLabel *>(control)) {
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
  } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
    button->setText(caption);
  }
}

void applyTraits(QWidget *control, unsigned traits) {
  if (traits & RightAligned) {
    if (auto *box = qobject_cast<QLineEdit *>(control)) box->setAlignment(Qt::AlignRight);
    if (auto *label = qobject_cast<QLabel *>(control)) {
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  if (traits & SingleBorder) {
    if (auto *label = qobject_cast<QLabel *>(control)) {
      label->setFrameStyle(QFrame::Box | QFrame::Plain);
      label->setLineWidth(1);
    }
  }
  if (traits & Hidden) control->setVisible(false);
}

QString translated(const char *context, const char *source) {
  return *source ? QCoreApplication::translate(context, source) : QString();
}

// The caption and the accessible name.
void showTexts(QWidget *control, const ControlRow &row, const char *context) {
  // A control without a caption of its own shows what the program writes into it.
  if (*row.caption) setCaption(control, translated(context, row.caption));
  if (row.accessibleName) control->setAccessibleName(translated(context, row.accessibleName));
}

// The design's size, grown to what the caption needs; the control stays where it is.
void sizeForCaption(QWidget *control, const ControlRow &row) {
  control->resize(designSize(control, row.width, row.height));
  // A caption that wraps needs its lines' height at the width it was given.
  if (control->hasHeightForWidth()) {
    control->resize(control->width(),
                    std::max(control->height(), control->heightForWidth(control->width())));
  }
}

}  // namespace

QWidget *makeControl(QWidget *parent, const ControlRow &row, const char *context) {
  QWidget *made = newControl(row.kind, parent);
  made->setObjectName(QString::fromLatin1(row.name));
  if (row.fontSize > 0) made->setFont(sansFont(row.fontSize, !(row.traits & NotBold)));
  if (row.back) setBackColour(made, QColor::fromRgb(*row.back));
  if (row.fore) setForeColour(made, QColor::fromRgb(*row.fore));
  applyTraits(made, row.traits);
  setCaption(made, QString());
  made->move(rectFromTwips(row.left, row.top, 0, 0).topLeft());
  showTexts(made, row, context);
  sizeForCaption(made, row);
  return made;
}

void makeControls(QWidget *parent, std::span<const ControlRow> rows, const char *context) {
  for (const ControlRow &row : rows) makeControl(parent, row, context);
}

void translateControls(QWidget *parent, std::span<const ControlRow> rows, const char *context) {
  for (const ControlRow &row : rows) {
    QWidget *shown = control(parent, row.name);
    showTexts(shown, row, context);
    // A control without a caption keeps the size its window gave it, such as a plot fitted to it.
    if (*row.caption) sizeForCaption(shown, row);
  }
}

void makeLines(QWidget *parent, std::span<const LineRow> rows) {
  for (const LineRow &row : rows) {
    auto *line = new LineShape(parent);
    line->setObjectName(QString::fromLatin1(row.name));
    line->setLine(row.x1, row.y1, row.x2, row.y2);
  }
}

void setFocusOrder(QWidget *window, std::span<const char *const> names) {
  QWidget *previous = nullptr;
  for (const char *name : names) {
    QWidget *next = control(window, name);
    if (next->focusPolicy() == Qt::NoFocus) next->setFocusPolicy(Qt::StrongFocus);
    if (previous) QWidget::setTabOrder(previous, next);
    previous = next;
  }
}

void stopForMissingControl(const QWidget *window, const char *name) {
  qFatal("La finestra %s non ha il controllo %s del tipo atteso", qPrintable(window->objectName()),
         name);
}

QWidget *control(const QWidget *window, const char *name) {
  QWidget *found = window->findChild<QWidget *>(QString::fromLatin1(name));
  if (!found) stopForMissingControl(window, name);
  return found;
}

}  // namespace platform
