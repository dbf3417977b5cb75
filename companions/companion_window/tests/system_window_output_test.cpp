// What leaves the window of a solved system: a PDF saved from the keyboard, the page printed to
// a file, the steps copied as HTML beside the unchanged plain text, the picture as an image.
// The PDFs are read back with poppler's tools; without them the test is skipped.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>

#include "companion_window/lines_picture.h"
#include "companion_window/page_output.h"
#include "companion_window/system_window.h"
#include "companion_window_fixture.h"
#include "solver/solve.h"
#include "wording/lines_text.h"
#include "wording/method.h"
#include "wording/solution_text.h"
#include "wording/worded_steps.h"

using namespace companion_window_fixture;

namespace {

// Poppler's tools, which read a PDF as another program would.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Without its spaces and line breaks, which a PDF's text puts where the page wrapped, and its
// ligatures ("ﬁ") and subscripts as letters and digits, as a PDF's text may hold them.
QString squeezed(const QString& text) {
    QString plain = text.normalized(QString::NormalizationForm_KC);
    plain.remove(QRegularExpression(QStringLiteral("\\s")));
    return plain;
}

// What a teacher types: the point (64/27, −5/9), whose label once covered the axis's numbers.
const QStringList TwoEquations{"27", "81", "19", "27", "-81", "109"};
const QStringList ThreeEquations{"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"};

solver::TypedSystem typedSystem(const QStringList& texts, std::size_t unknowns) {
    solver::TypedSystem system{
        solver::Matrix(unknowns, solver::Row(unknowns + 1)),
        solver::NotationMatrix(unknowns, std::vector<solver::Notation>(unknowns + 1))};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        system.values[index / (unknowns + 1)][index % (unknowns + 1)] =
            mpq_class(texts[i].toStdString());
    }
    return system;
}

// The texts a page of this system must hold: its answer, each heading and each step.
QStringList pageTexts(const solver::Solution& solution) {
    QStringList texts{QString::fromStdString(wording::answerText(solution))};
    for (const wording::WordedSection& section : wording::wordedSteps(solution)) {
        texts << QString::fromStdString(section.heading);
        for (const wording::WordedStep& step : section.steps)
            texts << QString::fromStdString(step.sentence);
    }
    return texts;
}

// The next file dialog to open is given `path` and accepted: Qt's own dialog, as the test's
// platform has no other.
void answerFileDialogWith(const QString& path) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        // Typed as a student types it: the name's field takes a whole path.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) return;
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept();
        poll->deleteLater();
    });
    poll->start(20);
}

// The next print dialog to open is told to print to `path`, as a student does where no printer is
// set up: Qt's own dialog, its printer "Print to File (PDF)" and the file's name typed in.
void answerPrintDialogWith(const QString& path) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!printers || !name) return;
        printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
        name->setText(path);
        QTest::keyClick(dialog, Qt::Key_Return);
        poll->deleteLater();
    });
    poll->start(20);
}

struct Solved {
    std::unique_ptr<companion_window::SystemWindow> window;
    solver::Solution solution;
};

}  // namespace

class TestSystemWindowOutput : public QObject {
    Q_OBJECT

private slots:
    void init();
    void pdfFromTheKeyboard_data();
    void pdfFromTheKeyboard();
    void sectionWhereTheKeyboardIs();
    void pdfFollowsTheMethodShown();
    void printedToAFile();
    void copiedAsHtmlBesideThePlainText_data();
    void copiedAsHtmlBesideThePlainText();
    void pictureCopiedAsAnImage();
    void discussedSystemAsPdf();

private:
    Solved solved(const QStringList& texts, std::size_t unknowns);
    QTemporaryDir m_folder;
};

void TestSystemWindowOutput::init() {
    QVERIFY(m_folder.isValid());
}

Solved TestSystemWindowOutput::solved(const QStringList& texts, std::size_t unknowns) {
    auto window = std::make_unique<companion_window::SystemWindow>(unknowns);
    // The page of every section, which the expected texts are worded by.
    if (!shownActive(*window) || !chooseMethod(*window, QStringLiteral("Todos"))) return {};
    typeSystem(fieldsOf(*window, unknowns), texts);
    QTest::keyClick(fieldsOf(*window, unknowns).front(), Qt::Key_Return);
    return {std::move(window), solver::solveSystem(typedSystem(texts, unknowns))};
}

void TestSystemWindowOutput::pdfFromTheKeyboard_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("unknowns");
    QTest::newRow("two equations") << TwoEquations << 2;
    QTest::newRow("three equations") << ThreeEquations << 3;
}

// Ctrl+Shift+S, a path given to the dialog: a PDF whose text is the answer and every step, its
// title the system, its picture paths in the lines' colours and no image.
void TestSystemWindowOutput::pdfFromTheKeyboard() {
    QFETCH(QStringList, texts);
    QFETCH(int, unknowns);
    const Solved page = solved(texts, static_cast<std::size_t>(unknowns));
    QVERIFY(page.window);
    const QString path = m_folder.filePath(QStringLiteral("page%1.pdf").arg(unknowns));
    answerFileDialogWith(path);
    QTest::keyClick(page.window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(QFileInfo(path).size() > 0);

    const QString text = squeezed(run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    for (const QString& expected : pageTexts(page.solution))
        QVERIFY2(text.contains(squeezed(expected)), qPrintable(expected));
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(
        info.contains(unknowns == 2 ? QStringLiteral("Bivalo — 27x + 81y = 19; 27x − 81y = 109")
                                    : QStringLiteral("Trivalo — x + y + z = 6")),
        qPrintable(info));
    QVERIFY(info.contains(QStringLiteral("A4")));
    // pdfimages lists a header of two lines and then one line per image.
    const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 2);
    if (unknowns != 2) return;
    QVERIFY(text.contains(squeezed(QString::fromUtf8(wording::LinesHeading))));
    const QString prefix = m_folder.filePath(QStringLiteral("sheet"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), path, prefix});
    bool blue = false;
    for (const QFileInfo& sheet :
         QDir(m_folder.path()).entryInfoList({QStringLiteral("sheet*.png")})) {
        const QImage image(sheet.filePath());
        for (int y = 0; y < image.height() && !blue; ++y) {
            for (int x = 0; x < image.width() && !blue; ++x) {
                const QColor colour = image.pixelColor(x, y);
                blue = std::abs(colour.red() - companion_window::FirstLineColour.red()) < 20 &&
                       std::abs(colour.green() - companion_window::FirstLineColour.green()) < 20 &&
                       std::abs(colour.blue() - companion_window::FirstLineColour.blue()) < 20;
            }
        }
    }
    QVERIFY2(blue, "the first line is not drawn");
}

// With the keyboard on a heading of the steps, the PDF holds that section alone.
void TestSystemWindowOutput::sectionWhereTheKeyboardIs() {
    const Solved page = solved(TwoEquations, 2);
    QVERIFY(page.window);
    QWidget* answer = page.window->findChild<QWidget*>(QStringLiteral("AnswerText"));
    QTRY_VERIFY(answer->hasFocus());
    QTest::keyClick(answer, Qt::Key_Down);  // the first heading: the elimination's
    const QString path = m_folder.filePath(QStringLiteral("section.pdf"));
    answerFileDialogWith(path);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(QFileInfo(path).size() > 0);
    const QString text = squeezed(run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    const std::vector<wording::WordedSection> sections = wording::wordedSteps(page.solution);
    QVERIFY(text.contains(squeezed(QString::fromStdString(sections.front().heading))));
    for (const wording::WordedStep& step : sections.front().steps)
        QVERIFY(text.contains(squeezed(QString::fromStdString(step.sentence))));
    QVERIFY(!text.contains(squeezed(QString::fromStdString(sections.back().heading))));
    QVERIFY(!text.contains(squeezed(QString::fromUtf8(wording::LinesHeading))));
}

// Another method chosen after solving, the PDF is of the page as it now shows: Cramer's rule
// alone, and no elimination.
void TestSystemWindowOutput::pdfFollowsTheMethodShown() {
    const Solved page = solved(TwoEquations, 2);
    QVERIFY(page.window);
    QVERIFY(chooseMethod(*page.window, QStringLiteral("Regra de Cramer")));
    const QString path = m_folder.filePath(QStringLiteral("cramer.pdf"));
    answerFileDialogWith(path);
    QTest::keyClick(page.window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(QFileInfo(path).size() > 0);
    const QString text = squeezed(run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    for (const wording::WordedSection& section :
         wording::wordedSteps(page.solution, wording::Method::Cramer)) {
        QVERIFY2(text.contains(squeezed(QString::fromStdString(section.heading))),
                 section.heading.c_str());
        for (const wording::WordedStep& step : section.steps)
            QVERIFY2(text.contains(squeezed(QString::fromStdString(step.sentence))),
                     step.sentence.c_str());
    }
    QVERIFY(!text.contains(squeezed(QStringLiteral("Método da eliminação"))));
}

// Ctrl+P, and in the print dialog a file to print to: the page printed whole.
void TestSystemWindowOutput::printedToAFile() {
    const Solved page = solved(ThreeEquations, 3);
    QVERIFY(page.window);
    const QString path = m_folder.filePath(QStringLiteral("printed.pdf"));
    answerPrintDialogWith(path);
    QTest::keyClick(page.window.get(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(QFileInfo(path).size() > 0);
    const QString text = squeezed(run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    for (const QString& expected : pageTexts(page.solution))
        QVERIFY2(text.contains(squeezed(expected)), qPrintable(expected));
}

void TestSystemWindowOutput::copiedAsHtmlBesideThePlainText_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("unknowns");
    QTest::newRow("two equations") << TwoEquations << 2;
    QTest::newRow("three equations") << ThreeEquations << 3;
}

// The plain text as it always was; the HTML with fractions raised over lowered and tables.
void TestSystemWindowOutput::copiedAsHtmlBesideThePlainText() {
    QFETCH(QStringList, texts);
    QFETCH(int, unknowns);
    const auto count = static_cast<std::size_t>(unknowns);
    const Solved page = solved(texts, count);
    QVERIFY(page.window);
    const QString plain = copied(*page.window);
    QString expected =
        QString::fromStdString(wording::answerText(page.solution)) + QStringLiteral("\n\n") +
        QString::fromStdString(wording::stepsText(wording::wordedSteps(page.solution)));
    if (count == 2)
        expected += QLatin1Char('\n') + QString::fromStdString(wording::linesText(
                                            typedSystem(texts, count).values, page.solution));
    QCOMPARE(plain, expected);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasHtml());
    const QString html = data->html();
    for (const char* markup : {"<table", "<td", "<sup>", "&frasl;<sub>", "<i>x</i>", "<h3>"})
        QVERIFY2(html.contains(QLatin1String(markup)), markup);
    for (const QString& step : pageTexts(page.solution).mid(1))
        QVERIFY2(html.contains(step.toHtmlEscaped()), qPrintable(step));
}

// Ctrl+Alt+C: the picture on the clipboard, its lines drawn (Ctrl+Shift+C copies the steps).
void TestSystemWindowOutput::pictureCopiedAsAnImage() {
    const Solved page = solved(TwoEquations, 2);
    QVERIFY(page.window);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QTRY_VERIFY(!QGuiApplication::clipboard()->image().isNull());
    const QImage image = QGuiApplication::clipboard()->image();
    int second = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            second += QColor(image.pixel(x, y)) == companion_window::SecondLineColour ? 1 : 0;
    }
    QVERIFY(second > image.width() / 10);
}

// A system with a parameter leaves as its discussion: the answer by cases and the cases' steps,
// titled by the system with its letter, and no picture, the lines depending on the letter.
void TestSystemWindowOutput::discussedSystemAsPdf() {
    companion_window::SystemWindow window(2);
    QVERIFY(shownActive(window));
    typeSystem(fieldsOf(window, 2), {"k", "1", "1", "1", "k", "1"});
    QTest::keyClick(fieldsOf(window, 2).front(), Qt::Key_Return);
    const std::optional<companion_window::PageContent> content = window.outputContent();
    QVERIFY(content && content->discussion);
    const QString path = m_folder.filePath(QStringLiteral("discussed.pdf"));
    QVERIFY(companion_window::writePdf(path, *content));
    const QString text = squeezed(run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    for (const char* expected :
         {"SPD para k ≠ −1 e k ≠ 1; SPI para k = 1; SI para k = −1.", "Discussão em função de k",
          "Caso D ≠ 0: k ≠ −1 e k ≠ 1", "Caso k = −1", "Caso k = 1"})
        QVERIFY2(text.contains(squeezed(QString::fromUtf8(expected))), expected);
    QVERIFY(!text.contains(squeezed(QString::fromUtf8(wording::LinesHeading))));
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QStringLiteral("Bivalo — kx + y = 1; x + ky = 1")), qPrintable(info));
    QVERIFY(companion_window::pictureImage(*content, QSize(100, 100)).isNull());
}

// Skipped, as CTest counts it, without poppler's tools to read the PDFs.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    for (const char* tool : {"pdftotext", "pdfinfo", "pdfimages", "pdftoppm"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::fprintf(stderr, "%s is missing: tools/ensure-packages test installs it\n", tool);
            return 77;
        }
    }
    TestSystemWindowOutput test;
    return QTest::qExec(&test, argc, argv);
}
#include "system_window_output_test.moc"
