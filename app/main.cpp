#include <QApplication>
#include <QLabel>

#include "app/startup.h"
#include "platform/message_box.h"

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  startup::configureApplication();

  // Stands in for the parameter window until it is built.
  QLabel window(QStringLiteral("Spettro Segnale: finestra dei parametri in preparazione"));
  window.setObjectName(QStringLiteral("Form1"));
  window.setWindowTitle(platform::applicationTitle());
  window.setMargin(40);
  window.show();
  return QApplication::exec();
}
