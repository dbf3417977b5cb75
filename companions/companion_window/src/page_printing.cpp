#include "page_printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace companion_window {

// At the screen's resolution, as the document is laid out in its units.
void printPage(QWidget* parent, const PageContent& content) {
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(documentTitle(content));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    if (dialog.exec() != QDialog::Accepted) return;
    paintDocument(printer, content);
}

}  // namespace companion_window
