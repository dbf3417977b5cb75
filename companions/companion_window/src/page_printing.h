// The page printed through the print dialog, where Qt was built with printing.
#pragma once

#include "companion_window/page_output.h"

class QWidget;

namespace companion_window {

// Asks for a printer, as the dialog of the desktop does, and prints the document on it.
void printPage(QWidget* parent, const PageContent& content);

}  // namespace companion_window
