#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Spettro Segnale"));

  // Stands in for the parameter window until it is built.
  QLabel window(QStringLiteral("Spettro Segnale: finestra dei parametri in preparazione"));
  window.setObjectName(QStringLiteral("Form1"));
  window.setWindowTitle(QStringLiteral("Spettro Segnale"));
  window.setMargin(40);
  window.show();
  return QApplication::exec();
}
