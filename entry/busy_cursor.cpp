/*
 * Shows the application's wait cursor while an object lives; nested objects stack.
 */
#include "entry/busy_cursor.h"

#include <QApplication>
#include <QCursor>

namespace entry {

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace entry
