// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
// Makes the README's pictures: builds the parameter window as a user meets it, clicks through
// the square-wave preset, harmonic 1, compute and graphs, opens the harmonics window with its
// shortcut, and writes a picture of each window into the folder given on the command line, and
// one more of the graph window with its graduated axes. A second argument "en" makes them in
// English, named with "_en".

#include <QApplication>
#include <QByteArrayView>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <iostream>

#include "app/startup.h"
#include "entry/form1.h"
#include "platform/language.h"

namespace {

struct Step {
  const char *control;
  const char *typed;  // typed after the click, or nullptr
};

constexpr Step squareWaveSteps[] = {
    {"Option1", nullptr},
    {"Text2", "1"},
    {"Command1", nullptr},
    {"Command2", nullptr},
};

int fail(const QString &text) {
  std::cerr << "spettro_screenshots: " << text.toStdString() << '\n';
  return 1;
}

QWidget *visibleWindow(const QString &name) {
  for (QWidget *window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name && window->isVisible()) return window;
  }
  return nullptr;
}

// Clicks through the window system at the middle of the control, as a user's click arrives.
void click(QWidget &window, QWidget &control) {
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    control.mapTo(&window, control.rect().center()));
}

bool save(QWidget &window, const QDir &folder, const QString &suffix) {
  const QString path =
      folder.filePath(window.objectName().toLower() + suffix + QStringLiteral(".png"));
  if (!window.grab().save(path)) return false;
  std::cout << path.toStdString() << '\n';
  return true;
}

}  // namespace

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  startup::configureApplication();
  const bool english = argc == 3 && QByteArrayView(argv[2]) == "en";
  if (argc != 2 && !english) return fail(QStringLiteral("uso: spettro_screenshots CARTELLA [en]"));
  // The language of the pictures, whatever a user of this machine chose.
  platform::setLanguage(english ? platform::Language::English : platform::Language::Italian);
  const QString language = english ? QStringLiteral("_en") : QString();
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    return fail(QStringLiteral("non riesco a creare la cartella %1").arg(folder.path()));
  }

  // A message box would wait for a user who is not there: take its text, close it, and fail.
  QString message;
  QTimer watchdog;
  QObject::connect(&watchdog, &QTimer::timeout, [&message] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      message = box->text();
      box->done(QMessageBox::Ok);
    }
  });
  watchdog.start(100);

  Form1 form1;
  form1.show();
  if (!QTest::qWaitForWindowExposed(&form1)) {
    return fail(QStringLiteral("Form1 non compare sullo schermo"));
  }
  for (const Step &step : squareWaveSteps) {
    auto *control = form1.findChild<QWidget *>(QString::fromLatin1(step.control));
    if (!control) return fail(QStringLiteral("Form1 non ha %1").arg(step.control));
    click(form1, *control);
    if (step.typed) QTest::keyClicks(control, QString::fromLatin1(step.typed));
    if (!message.isEmpty()) {
      return fail(QStringLiteral("dopo %1 il programma dice: %2").arg(step.control, message));
    }
  }

  QWidget *form2 = visibleWindow(QStringLiteral("Form2"));
  if (!form2 || !QTest::qWaitForWindowExposed(form2)) {
    return fail(QStringLiteral("Form2 non compare sullo schermo"));
  }
  QTest::keyClick(&form1, Qt::Key_T, Qt::ControlModifier);
  QWidget *form3 = visibleWindow(QStringLiteral("Form3"));
  if (!form3 || !QTest::qWaitForWindowExposed(form3)) {
    return fail(QStringLiteral("Ctrl+T non apre Form3"));
  }
  for (QWidget *window : {static_cast<QWidget *>(&form1), form2, form3}) {
    if (!save(*window, folder, language)) {
      return fail(QStringLiteral("non riesco a scrivere l'immagine di %1 in %2")
                      .arg(window->objectName(), folder.path()));
    }
  }
  // The same drawing with its graduated axes, switched on where the user does.
  form2->activateWindow();
  if (!QTest::qWaitForWindowActive(form2)) return fail(QStringLiteral("Form2 non si attiva"));
  QTest::keyClick(form2, Qt::Key_G, Qt::ControlModifier);
  if (!save(*form2, folder, QStringLiteral("_assi") + language)) {
    return fail(
        QStringLiteral("non riesco a scrivere l'immagine degli assi in %1").arg(folder.path()));
  }
  return 0;
}
