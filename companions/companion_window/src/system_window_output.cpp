// What leaves the window of a solved system besides "Copiar": print, PDF and the picture.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>

#include "companion_window/system_window.h"
#include "notice_label.h"
#include "steps_view.h"
#ifdef QUIZMARA_PRINTING
#include "page_printing.h"
#endif

namespace companion_window {
namespace {

// The picture as an image: as large as a page of a worksheet shows it.
constexpr QSize PictureImageSize{960, 720};

// Added to the window itself, so that the shortcut works without the menu being open. It starts
// disabled, as there is nothing to output until enableOutput(true).
QAction* action(QWidget* window, const QString& text, const QKeySequence& keys) {
    auto* created = new QAction(text, window);
    created->setShortcut(keys);
    created->setEnabled(false);
    window->addAction(created);
    return created;
}

// Only the path a save dialog starts from; nothing is created here.
QString fileIn(const QString& name) {
    return QDir::home().filePath(name);
}

}  // namespace

// m_steps must exist before this runs, as its context menu is connected here. The two lists filled
// here are what enableOutput switches and showOutputMenu offers.
void SystemWindow::createOutputActions() {
#ifdef QUIZMARA_PRINTING
    QAction* print = action(this, QStringLiteral("Imprimir…"), QKeySequence::Print);
    connect(print, &QAction::triggered, this, [this] {
        // The content is asked for when the action fires, so it follows the section the keyboard
        // is in at that moment.
        if (const std::optional<PageContent> content = outputContent()) printPage(this, *content);
    });
    m_pageActions.push_back(print);
#endif
    QAction* pdf =
        action(this, QStringLiteral("Salvar PDF…"), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    connect(pdf, &QAction::triggered, this, &SystemWindow::savePdf);
    m_pageActions.push_back(pdf);
    QAction* copyImage = action(this, QStringLiteral("Copiar imagem do gráfico"),
                                QKeySequence(QStringLiteral("Ctrl+Alt+C")));
    connect(copyImage, &QAction::triggered, this, &SystemWindow::copyPicture);
    QAction* saveImage = action(this, QStringLiteral("Salvar imagem do gráfico…"),
                                QKeySequence(QStringLiteral("Ctrl+Shift+G")));
    connect(saveImage, &QAction::triggered, this, &SystemWindow::savePicture);
    m_pictureActions = {copyImage, saveImage};
    // With this policy Qt emits customContextMenuRequested in place of showing the widget's own
    // menu.
    m_steps->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_steps, &QWidget::customContextMenuRequested, this, &SystemWindow::showOutputMenu);
}

// The picture's only where the system has one to draw.
void SystemWindow::enableOutput(bool solved) {
    // Dropping the content makes the output methods return early. With solved true, m_solved must
    // already be set, since it is dereferenced below.
    if (!solved) m_solved.reset();
    for (QAction* each : m_pageActions) each->setEnabled(solved);
    // One pixel is enough to learn whether there is a picture, as a null image means there is
    // none. The test of solved comes first, so an empty m_solved is not read.
    const bool picture = solved && !pictureImage(*m_solved, QSize(1, 1)).isNull();
    for (QAction* each : m_pictureActions) each->setEnabled(picture);
}

// The section of the step the keyboard has reached: each section begins with its heading.
std::optional<PageContent> SystemWindow::outputContent() const {
    if (!m_solved) return std::nullopt;
    // A copy, so that choosing a section for one output leaves m_solved as it was.
    PageContent content = *m_solved;
    const std::optional<std::size_t> item = m_steps->currentItem();
    // The current item counts only while the steps have the focus; otherwise the content goes out
    // with no section picked here.
    if (!item || !m_steps->hasFocus()) return content;
    std::size_t headings = 0;
    // Counts the headings up to and including the current item. With headings at items 0 and 4 and
    // the keyboard on item 5, the count is 2 and the section, counted from zero, is 1. An item
    // before the first heading picks no section.
    for (std::size_t i = 0; i <= *item; ++i)
        headings += m_steps->page().role(i) == StepsPage::Role::Heading ? 1U : 0U;
    if (headings > 0) content.section = headings - 1;
    return content;
}

void SystemWindow::savePdf() {
    // Taken before the dialog opens: the dialog takes the focus from the steps, and outputContent
    // would then no longer pick the section.
    const std::optional<PageContent> content = outputContent();
    if (!content) return;
    const QString name = QString::fromUtf8(programTitle(m_unknowns)).toLower();
    const QString caption =
        content->section ? QStringLiteral("Salvar PDF da seção") : QStringLiteral("Salvar PDF");
    const QString path = QFileDialog::getSaveFileName(this, caption, fileIn(name + ".pdf"),
                                                      QStringLiteral("PDF (*.pdf)"));
    // An empty path means that the dialog was cancelled, so nothing is written or said.
    if (path.isEmpty()) return;
    m_status->say(writePdf(path, *content) ? QStringLiteral("PDF salvo")
                                           : QStringLiteral("Não foi possível salvar o PDF"));
}

void SystemWindow::copyPicture() {
    if (!m_solved) return;
    const QImage image = pictureImage(*m_solved, PictureImageSize);
    // Without a picture the clipboard keeps what it had.
    if (image.isNull()) return;
    QGuiApplication::clipboard()->setImage(image);
    m_status->say(QStringLiteral("Imagem do gráfico copiada"));
}

void SystemWindow::savePicture() {
    if (!m_solved) return;
    // Drawn before the dialog, so that no file name is asked for when there is no picture.
    const QImage image = pictureImage(*m_solved, PictureImageSize);
    if (image.isNull()) return;
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Salvar imagem do gráfico"), fileIn(QStringLiteral("grafico.png")),
        QStringLiteral("Imagem PNG (*.png)"));
    if (path.isEmpty()) return;
    // The format is given outright, so the file is a PNG whatever extension was typed.
    m_status->say(image.save(path, "PNG") ? QStringLiteral("Imagem salva")
                                          : QStringLiteral("Não foi possível salvar a imagem"));
}

// The point is in the coordinates of m_steps, and is mapped to the screen only to place the menu.
void SystemWindow::showOutputMenu(const QPoint& at) {
    if (!m_solved) return;
    // The menu lives on the stack while exec blocks. The actions belong to the window, so they
    // outlast it.
    QMenu menu(this);
    const std::optional<std::size_t> item = m_steps->page().itemAt(at);
    // The picture's actions are offered only when the click falls on the picture; the page's are
    // offered anywhere.
    if (item && m_steps->page().role(*item) == StepsPage::Role::Picture) {
        for (QAction* each : m_pictureActions) menu.addAction(each);
        menu.addSeparator();
    }
    for (QAction* each : m_pageActions) menu.addAction(each);
    menu.exec(m_steps->mapToGlobal(at));
}

}  // namespace companion_window
