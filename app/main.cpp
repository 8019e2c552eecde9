#include <QApplication>
#include <QLabel>

#include "platform/message_box.h"
#include "platform/program_icon.h"

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  // Fusion paints buttons and fields in the back colours they are given; desktop styles may not.
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setApplicationName(platform::applicationTitle());
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(SPETTRO_APP_ID));
  QApplication::setWindowIcon(platform::programIcon());

  // Stands in for the parameter window until it is built.
  QLabel window(QStringLiteral("Spettro Segnale: finestra dei parametri in preparazione"));
  window.setObjectName(QStringLiteral("Form1"));
  window.setWindowTitle(platform::applicationTitle());
  window.setMargin(40);
  window.show();
  return QApplication::exec();
}
