// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "form1_fixture.h"
#include "grabbed_pixels.h"
#include "platform/geometry.h"
#include "platform/lineshape.h"
#include "platform/optionbutton.h"
#include "same_record.h"

namespace {

using platform::rectFromTwips;

// Compares the parameter window on screen with tables of design values: designCases for the
// controls and lineCases for the lines of the sketch. Each row becomes a test of its own with a
// new window, and single tests cover the window itself, its starting state, the accessible names
// and the focus order. The tables hold twips, which rectFromTwips turns into widget coordinates
// before anything is compared. Kind decides both the widget class that a row must have and the
// rule for its size. Colours are mostly read from grabbed pixels, so they reflect what is painted
// and not just what is set.
enum class Kind { TextBox, Label, Command, Option };

// A control as the user sees it: left, top, width and height in twips, font size in points
// (all bold), caption and back colour.
struct DesignCase {
  // The object name by which the test finds the control; PrintTo shows it as well.
  const char *name;
  Kind kind;
  int left, top, width, height;
  double pointSize;
  const char *caption;
  // Left empty, it means that the control must keep the application's own background colour.
  std::optional<QColor> back = std::nullopt;
};

// GoogleTest finds this overload by its name and uses it in failure messages, where it would
// otherwise dump the bytes of the row.
void PrintTo(const DesignCase &row, std::ostream *out) { *out << row.name; }

const DesignCase designCases[] = {
    {"Text7", Kind::TextBox, 1080, 1080, 1935, 375, 8.25, "", pink},
    {"Text12", Kind::TextBox, 1080, 1560, 1935, 375, 8.25, "", pink},
    {"Text8", Kind::TextBox, 1080, 2040, 1935, 375, 8.25, "", pink},
    {"Text1", Kind::TextBox, 1080, 2520, 1935, 405, 8.25, "", pink},
    {"Text3", Kind::TextBox, 1080, 3000, 1935, 375, 8.25, "", pink},
    {"Text13", Kind::TextBox, 1080, 3480, 1935, 375, 8.25, "", pink},
    {"Text2", Kind::TextBox, 10200, 1920, 1935, 375, 8.25, "", green},
    {"Command1", Kind::Command, 10200, 1080, 1935, 615, 8.25, "Calcola modulo armonica N\u00B0 z",
     green},
    {"Command2", Kind::Command, 1080, 4320, 1935, 495, 8.25, "Grafici", pink},
    {"Option1", Kind::Option, 5160, 480, 4695, 375, 8.25,
     "D.C. = 0.5  Ton = Toff = 0.5 T (\" onda quadra \" )"},
    {"Option2", Kind::Option, 5160, 960, 4575, 495, 8.25,
     "D.C. = 0.01 ( Ton = 0.01 T ) impulsi stretti"},
    {"Label9", Kind::Label, 10200, 2400, 1935, 375, 8.25, "", green},
    {"Label3", Kind::Label, 10200, 2880, 1935, 375, 8.25, "", green},
    {"Label35", Kind::Label, 1080, 120, 8655, 255, 8.25,
     "Spettro di un segnale impulsivo rettangolare periodico unipolare (serie di Fourier)"},
    {"Label4", Kind::Label, 1080, 720, 4095, 255, 8.25,
     "Inserisci i dati oppure scegli un tipo di impulso"},
    {"Label36", Kind::Label, 360, 1200, 615, 255, 9.75, "Vmax"},
    {"Label37", Kind::Label, 3120, 1200, 375, 255, 9.75, "[V]"},
    {"Label46", Kind::Label, 840, 1680, 135, 255, 9.75, "f"},
    {"Label47", Kind::Label, 3120, 1560, 735, 255, 9.75, "[kHz]"},
    {"Label22", Kind::Label, 3960, 1560, 975, 255, 12, "f = 1/T"},
    {"Label38", Kind::Label, 720, 2160, 255, 255, 8.25, "Np"},
    {"Label13", Kind::Label, 3120, 2160, 4455, 255, 12, "numero periodi di s(t) visualizzati"},
    {"Label7", Kind::Label, 600, 2520, 375, 375, 8.25, "D.C."},
    {"Label12", Kind::Label, 3120, 2520, 2175, 255, 12, "duty cycle di s(t)"},
    {"Label23", Kind::Label, 5640, 2520, 1695, 255, 12, "D.C. = ton / T"},
    {"Label11", Kind::Label, 720, 3000, 255, 255, 8.25, "M"},
    {"Label14", Kind::Label, 3120, 3000, 5655, 255, 12,
     "numero armoniche dello spettro visualizzate "},
    {"Label48", Kind::Label, 720, 3480, 255, 255, 8.25, "N"},
    {"Label56", Kind::Label, 3120, 3600, 1935, 255, 8.25, "Numero campioni"},
    {"Label8", Kind::Label, 9960, 2040, 255, 255, 9.75, "z"},
    {"Label15", Kind::Label, 12240, 2040, 2295, 255, 12, "z = N\u00B0 armonica"},
    {"Label10", Kind::Label, 9360, 2400, 735, 255, 12, "|S(z)|"},
    {"Label1", Kind::Label, 12240, 2520, 2415, 255, 9.75, "modulo armonica N\u00B0 z"},
    {"Label5", Kind::Label, 9840, 3000, 255, 255, 8.25, "Ao"},
    {"Label2", Kind::Label, 12240, 3000, 375, 255, 9.75, "[V]"},
    {"Label16", Kind::Label, 12720, 3000, 1455, 255, 9.75, "c.c. segnale"},
    {"Label24", Kind::Label, 12360, 1320, 855, 255, 8.25, "Attendere!"},
    {"Label25", Kind::Label, 3120, 4440, 1095, 255, 8.25, "Attendere!"},
    {"Label6", Kind::Label, 5760, 3480, 375, 255, 8.25, "s(t)"},
    {"Label21", Kind::Label, 5040, 4200, 495, 375, 8.25, "Vmax"},
    {"Label20", Kind::Label, 12480, 5640, 255, 255, 8.25, "t"},
    {"Label17", Kind::Label, 6840, 6120, 255, 255, 8.25, "T"},
    {"Label18", Kind::Label, 8400, 6120, 255, 255, 8.25, "ton"},
    {"Label19", Kind::Label, 9480, 6120, 615, 255, 8.25, "toff"},
};

// A qobject_cast gives null for a widget of another class, and the pointer turns into the bool
// returned. Classes derived from the expected one pass too.
bool isKind(QWidget &control, Kind kind) {
  switch (kind) {
    case Kind::TextBox:
      return qobject_cast<QLineEdit *>(&control);
    case Kind::Label:
      return qobject_cast<QLabel *>(&control);
    case Kind::Command:
      return qobject_cast<QPushButton *>(&control);
    case Kind::Option:
      return qobject_cast<platform::OptionButton *>(&control);
  }
  // Reached only with a value outside the enumerators; it gives every path a return value.
  return false;
}

// Line edits, labels and buttons share no base class with a text(), so each is tried in turn. The
// last cast is unchecked: the caller must have made sure with isKind that what remains is a
// button.
QString captionOf(QWidget &control) {
  if (auto *box = qobject_cast<QLineEdit *>(&control)) return box->text();
  if (auto *label = qobject_cast<QLabel *>(&control)) return label->text();
  return static_cast<QAbstractButton &>(control).text();
}

// The colour a face shows away from its caption: a text box's field, a label's background, a
// command button's face.
QString backShown(QWidget &control) {
  // The point lies four pixels in from the left edge at half the height, for example (4, 12.5) in
  // a control 25 high. The result is a colour name, to be compared with QColor::name().
  return colourAt(grabbed(control), QPointF(4, control.height() / 2.0));
}

class Form1Design : public Form1Test, public testing::WithParamInterface<DesignCase> {};

TEST_P(Form1Design, ShowsTheControlAtItsPlaceWithItsFontCaptionAndColour) {
  const DesignCase &row = GetParam();
  // Looked up as a plain QWidget, so that a control of the wrong class is reported by the kind
  // check and not as a missing child.
  auto &control = child<QWidget>(row.name);
  // An assertion that ends the test, because captionOf below casts on the strength of it.
  ASSERT_TRUE(isKind(control, row.kind));
  EXPECT_TRUE(control.isVisible());

  // The design size is exact for text boxes and commands but only a minimum for labels and
  // options. With a design of 100 by 17 and a size hint of 120 by 15, expandedTo gives 120 by 17.
  const QRect design = rectFromTwips(row.left, row.top, row.width, row.height);
  // pos() and geometry() are relative to the parent, so this check and the next take the control
  // to be a direct child of the window.
  EXPECT_EQ(control.pos(), design.topLeft());
  EXPECT_TRUE(m_form.rect().contains(control.geometry())) << "beyond the client area";
  if (row.kind == Kind::TextBox) {
    EXPECT_EQ(control.size(), design.size());
  } else if (row.kind == Kind::Command) {
    // The caption wraps inside the design size.
    EXPECT_EQ(control.size(), design.size());
    // The button may not grow, so the height that the wrapped caption needs at this width has to
    // fit into the height it has.
    EXPECT_LE(control.heightForWidth(control.width()), control.height()) << "caption cut off";
  } else {
    // A caption wider than its design grows the control, and only then.
    EXPECT_EQ(control.size(), design.size().expandedTo(control.sizeHint()));
  }

  // QFontInfo tells the font really used after matching, while font() only tells the one asked
  // for. A machine without the family fails here and not later with odd sizes.
  EXPECT_EQ(QFontInfo(control.font()).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(control.font().pointSizeF(), row.pointSize);
  EXPECT_TRUE(control.font().bold());
  EXPECT_EQ(captionOf(control), QString::fromUtf8(row.caption));

  // A colour of the design is checked in the painted pixels. Without one, the palette entry is
  // compared with the application's for this widget, since the value itself depends on the style.
  if (row.back) {
    EXPECT_EQ(backShown(control), row.back->name());
  } else {
    EXPECT_EQ(control.palette().color(control.backgroundRole()),
              QApplication::palette(&control).color(control.backgroundRole()));
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, Form1Design, testing::ValuesIn(designCases),
                         testing_support::CaseName{});

TEST_F(Form1Test, IsASizableWindowOfItsDesignSizeWhoseControlsStayInPlace) {
  EXPECT_EQ(m_form.objectName(), QStringLiteral("Form1"));
  EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Spettro Segnale"));
  EXPECT_TRUE(m_form.isWindow());
  EXPECT_EQ(m_form.size(), rectFromTwips(0, 0, 15015, 6570).size());
  // A window of fixed size has equal minimum and maximum sizes.
  EXPECT_NE(m_form.minimumSize(), m_form.maximumSize());
  const QIcon icon = m_form.windowIcon();
  EXPECT_FALSE(icon.isNull());
  // An icon can be non-null and still yield no image, so both sizes are really asked for.
  EXPECT_FALSE(icon.pixmap(16, 16).isNull());
  EXPECT_FALSE(icon.pixmap(32, 32).isNull());

  const QRect text7 = field("Text7").geometry();
  const QRect command1 = command("Command1").geometry();
  // One small and one large size: a layout that squeezed or stretched its controls would leave
  // them moved, or would move them in passing.
  m_form.resize(400, 200);
  m_form.resize(1600, 900);
  EXPECT_EQ(field("Text7").geometry(), text7);
  EXPECT_EQ(command("Command1").geometry(), command1);
}

TEST_F(Form1Test, StartsEmptyWithFocusInTheAmplitudeAndNothingComputed) {
  // QLineEdit stops at 32767 characters unless told otherwise, so the length check in this loop
  // fails if the window leaves that default in place.
  for (const char *name : fieldNames) {
    EXPECT_TRUE(field(name).text().isEmpty()) << name;
    EXPECT_FALSE(field(name).isReadOnly()) << name;
    // The mask drops the vertical bits of the alignment, which play no part here.
    EXPECT_EQ(field(name).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << name;
    // No cap on the length of a text.
    EXPECT_GE(field(name).maxLength(), 1'000'000) << name;
  }
  for (const char *name : {"Label3", "Label9"}) {
    EXPECT_TRUE(label(name).text().isEmpty()) << name;
    EXPECT_EQ(label(name).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << name;
    EXPECT_EQ(label(name).frameShape(), QFrame::Box) << name;
  }
  EXPECT_FALSE(option("Option1").isChecked());
  EXPECT_FALSE(option("Option2").isChecked());
  // The window's own focusWidget() is asked because it answers even when the window is not active;
  // QApplication::focusWidget() would be null then.
  EXPECT_EQ(m_form.focusWidget(), &field("Text7"));
  // SetUp resets the record before it shows the window, so a difference here means that showing
  // the window wrote to it.
  EXPECT_TRUE(testing_support::SameRecord(Module1::AnalysisRecord{}, Module1::AnalysisState));
}

TEST_F(Form1Test, ShowsTheContactAddressInTheWindowsOwnFont) {
  QLabel &contact = label("Label67");
  // QStringLiteral accepts only a string literal, so the build has to define the macro with its
  // quotes.
  EXPECT_EQ(contact.text(), QStringLiteral(SPETTRO_CONTACT_ADDRESS));
  // Position and size are converted apart, each from a rectangle whose other half is zero, because
  // only the size may grow with the text.
  EXPECT_EQ(contact.pos(), rectFromTwips(13080, 6120, 0, 0).topLeft());
  EXPECT_EQ(contact.size(), rectFromTwips(0, 0, 1575, 285).size().expandedTo(contact.sizeHint()));
  EXPECT_TRUE(m_form.rect().contains(contact.geometry())) << "beyond the client area";
  EXPECT_EQ(contact.font(), m_form.font());
  EXPECT_FALSE(contact.font().bold());
  EXPECT_EQ(contact.frameShape(), QFrame::Box);
  // Above the caption, inside the border.
  EXPECT_EQ(colourAt(grabbed(contact), QPointF(contact.width() / 2.0, 1.5)),
            QColor(192, 255, 255).name());
}

TEST_F(Form1Test, WrapsTheComputeCaptionOntoTwoLinesInsideTheButton) {
  QPushButton &compute = command("Command1");
  const QImage face = grabbed(compute);
  const QColor caption = compute.palette().color(QPalette::ButtonText);
  // Rows holding caption pixels, in bands separated by rows without any.
  int bands = 0;
  // Whether the row above held caption pixels; a band is counted only where this changes from
  // false to true.
  bool inBand = false;
  for (int y = 0; y < face.height(); ++y) {
    bool dark = false;
    // One dark pixel settles the row, so the scan stops there.
    for (int x = 0; x < face.width() && !dark; ++x) {
      // The margin of 60 grey levels takes in the softened edges of the letters. For a black
      // caption, grey 0, every pixel below 60 counts.
      dark = qGray(face.pixel(x, y)) < qGray(caption.rgb()) + 60;
    }
    // The bool adds 1 on the first row of a band and 0 otherwise: rows light, dark, dark, light,
    // dark give 2.
    bands += dark && !inBand;
    inBand = dark;
  }
  EXPECT_EQ(bands, 2);
}

struct LineCase {
  const char *name;
  int x1, y1, x2, y2;  // twips
};

void PrintTo(const LineCase &row, std::ostream *out) { *out << row.name; }

// The lines meet at shared ends, so moving one means moving its neighbours. The pulses start at x
// = 5640, 8280 and 10920, 2640 apart, and are 720 wide. The dimension lines at y = 6000 repeat
// this: 5640 to 8280 spans one period, then 720 and 1920 divide the next.
const LineCase lineCases[] = {
    {"Line1", 5640, 5760, 12360, 5760},   {"Line2", 5640, 3600, 5640, 5760},
    {"Line3", 5640, 4320, 6360, 4320},    {"Line4", 6360, 4320, 6360, 5760},
    {"Line7", 8280, 4320, 8280, 5760},    {"Line5", 8280, 4320, 9000, 4320},
    {"Line6", 9000, 4320, 9000, 5760},    {"Line8", 10920, 4320, 10920, 5760},
    {"Line9", 10920, 4320, 11640, 4320},  {"Line10", 11640, 4320, 11640, 5760},
    {"Line11", 5640, 6000, 8280, 6000},   {"Line14", 8280, 6000, 9000, 6000},
    {"Line16", 9000, 6000, 10920, 6000},  {"Line12", 5640, 5880, 5640, 6120},
    {"Line13", 8280, 5880, 8280, 6120},   {"Line15", 9000, 5880, 9000, 6120},
    {"Line17", 10920, 5880, 10920, 6120},
};

class Form1Sketch : public Form1Test, public testing::WithParamInterface<LineCase> {};

TEST_P(Form1Sketch, DrawsTheLineBetweenItsEnds) {
  const LineCase &row = GetParam();
  auto &line = child<platform::LineShape>(row.name);
  const QPoint from = rectFromTwips(row.x1, row.y1, 0, 0).topLeft();
  const QPoint to = rectFromTwips(row.x2, row.y2, 0, 0).topLeft();
  // A QRect made from two points includes both, so a level line from x = 10 to x = 58 is 49 wide
  // and 1 high. normalized() allows for ends given in reverse order.
  EXPECT_EQ(line.geometry(), QRect(from, to).normalized());
  EXPECT_EQ(line.palette().color(QPalette::WindowText),
            QApplication::palette(&line).color(QPalette::WindowText));
  // The whole window is grabbed, not the line alone, so a control lying over the line would show
  // up as well.
  const QImage image = grabbed(m_form);
  const QColor ink = line.palette().color(QPalette::WindowText);
  // The lines in the table are all level or upright, so the halved sum of the ends lies on the
  // line even after rounding.
  for (const QPoint end : {from, to, (from + to) / 2}) {
    EXPECT_EQ(colourAt(image, end), ink.name()) << end.x() << ", " << end.y();
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, Form1Sketch, testing::ValuesIn(lineCases),
                         testing_support::CaseName{});

TEST_F(Form1Test, TellsAScreenReaderEachFieldByItsCaptionAndUnit) {
  // The fields carry no caption of their own; the labels beside them are separate widgets, so the
  // name has to be set on each field.
  const std::pair<const char *, const char *> names[] = {
      {"Text7", "Vmax [V]"}, {"Text12", "f [kHz]"}, {"Text8", "Np"}, {"Text1", "D.C."},
      {"Text3", "M"},        {"Text13", "N"},       {"Text2", "z"},
  };
  for (const auto &[fieldName, accessible] : names) {
    EXPECT_EQ(field(fieldName).accessibleName(), QString::fromLatin1(accessible)) << fieldName;
  }
}

// The presets form one group, which Tab visits once, at the option selected or else the first;
// the arrow keys move inside it.
TEST_F(Form1Test, TabVisitsTheControlsInTheDesignOrder) {
  // Without an active window QApplication::focusWidget() is null, and the lambda below
  // dereferences it.
  m_form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
  // Ten steps after the starting control give eleven names. The last is Text7 again, which proves
  // that the order closes into a ring.
  const auto visitedByTab = [] {
    std::vector<QString> visited{QApplication::focusWidget()->objectName()};
    for (int step = 0; step < 10; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited.push_back(QApplication::focusWidget()->objectName());
    }
    return visited;
  };
  const std::vector<QString> noneSelected = {
      "Text7", "Text8", "Text12",  "Command2", "Text13", "Text1",
      "Text2", "Text3", "Option1", "Command1", "Text7",
  };
  ASSERT_EQ(QApplication::focusWidget(), &field("Text7"));
  EXPECT_EQ(visitedByTab(), noneSelected);

  field("Text3").setFocus();
  QTest::keyClick(&field("Text3"), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &option("Option1"));
  // Inside the group the arrow key moves the focus on to Option2; the next Tab must leave the
  // group and not go back to Option1.
  QTest::keyClick(&option("Option1"), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), &option("Option2"));
  QTest::keyClick(&option("Option2"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &command("Command1"));

  // With Option2 selected, Tab from Text3 has to pass over Option1, although that comes first in
  // the chain.
  choosePreset("Option2");
  field("Text3").setFocus();
  QTest::keyClick(&field("Text3"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &option("Option2"));
}

TEST_F(Form1Test, ChainsTheFocusInTheDesignOrder) {
  std::vector<QString> chain;
  // The focus chain is a ring that also holds widgets which take no focus. The loop tests its end
  // after the step, as it starts on the very widget where it stops.
  QWidget *next = &field("Text7");
  do {
    if (next->focusPolicy() != Qt::NoFocus) chain.push_back(next->objectName());
    next = next->nextInFocusChain();
  } while (next != &field("Text7"));
  // Unlike the walk by Tab above, the chain lists both options, because the grouping affects only
  // the key.
  const std::vector<QString> expected = {
      "Text7", "Text8", "Text12",  "Command2", "Text13",   "Text1",
      "Text2", "Text3", "Option1", "Option2",  "Command1",
  };
  EXPECT_EQ(chain, expected);
}

TEST_F(Form1Test, NoLabelTakesTheFocus) {
  // Searches the whole window, so labels that are missing from the design table are covered too.
  for (QLabel *caption : m_form.findChildren<QLabel *>()) {
    EXPECT_EQ(caption->focusPolicy(), Qt::NoFocus) << caption->objectName().toStdString();
  }
}

}  // namespace
