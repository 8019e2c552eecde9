#pragma once

#include <QString>

class QWidget;

namespace platform {

// A modal message box with the prompt, no icon, one OK button and the program's title as
// caption; returns when the user has closed it.
void showMessage(const QString &prompt, QWidget *parent = nullptr);

}  // namespace platform
