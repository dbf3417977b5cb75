// The texts the application derives: the title of its boxes, the error box's text and what
// screen readers are given for it, and the spoken form of each question.
#include <QRegularExpression>
#include <QTest>
#include <string>

#include "accessible_texts.h"
#include "checking/problem_set.h"
#include "desktop/qt_text.h"
#include "quiz/application_title.h"
#include "quiz/error_display.h"

using namespace quiz;

// Most functions here are pairs: Qt Test calls the one ending in _data first, then runs its
// partner once for each row. A failed comparison ends that row only, so the other rows still
// report.
class ApplicationTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void applicationTitle_data() {
        QTest::addColumn<QString>("separators");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");

        // A set of characters, each of which ends a directory by itself. In C:/Jogos\QUIZMARA.EXE
        // the last of either kind is the backslash, which leaves QUIZMARA.EXE; the cut at the full
        // stop and the lowering of all but the first letter then give Quizmara.
        const QString windowsSeparators = QStringLiteral("/\\");
        const QString linuxSeparators = QStringLiteral("/");

        // The design desktop's own spelling.
        QTest::newRow("Windows, capitals") << windowsSeparators << R"(C:\QUIZ\QUIZMARA.EXE)"
                                           << "Quizmara";
        // The capital M inside the name is lowered too: only the first letter is spared.
        QTest::newRow("Windows, mixed case") << windowsSeparators << R"(D:\Programas\QuizMara.exe)"
                                             << "Quizmara";
        QTest::newRow("Windows, both separators") << windowsSeparators << R"(C:/Jogos\QUIZMARA.EXE)"
                                                  << "Quizmara";
        // Linux paths: a backslash belongs to the file name.
        QTest::newRow("Linux") << linuxSeparators << "/usr/games/Quizmara"
                               << "Quizmara";
        // The backslash starts no new word, so the M after it is lowered like any later letter.
        QTest::newRow("Linux, backslash in the name") << linuxSeparators << R"(/opt/Quiz\Mara)"
                                                      << R"(Quiz\mara)";
        // The last slash stands before Jogos, so the name is Jogos\QUIZMARA.EXE, backslash
        // included, before the extension is cut and the rest lowered.
        QTest::newRow("Linux, backslash in a directory")
            << linuxSeparators << R"(/mnt/c/Jogos\QUIZMARA.EXE)"
            << R"(Jogos\quizmara)";
        // The first letter is left as it is, not raised to a capital.
        QTest::newRow("first letter keeps its case") << linuxSeparators << "/opt/quizmara"
                                                     << "quizmara";
        // Cutting at the last full stop instead would give Quiz.mara.
        QTest::newRow("cut at the first full stop") << linuxSeparators << "/opt/Quiz.Mara.bin"
                                                    << "Quiz";
        // The directories must go before the cut: cutting the whole path first would stop inside
        // v1.2 and leave v1 as the title.
        QTest::newRow("full stop in a directory only") << linuxSeparators << "/home/ana/v1.2/QUIZ"
                                                       << "Quiz";
        QTest::newRow("no directory") << linuxSeparators << "QUIZMARA"
                                      << "Quizmara";
        QTest::newRow("accented capitals") << linuxSeparators << "/opt/ÁLGEBRA"
                                           << "Álgebra";
        // Degenerate names.
        QTest::newRow("starts with a full stop") << linuxSeparators << "/opt/.quizmara"
                                                 << "";
        QTest::newRow("ends with a separator") << linuxSeparators << "/opt/"
                                               << "";
        QTest::newRow("Windows, ends with a separator") << windowsSeparators << R"(C:\QUIZ\)"
                                                        << "";
        QTest::newRow("empty") << linuxSeparators << ""
                               << "";
    }

    // The table holds the separators as a QString, the function takes UTF-16 text, hence the
    // conversion.
    void applicationTitle() {
        QFETCH(QString, separators);
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path, separators.toStdU16String()), title);
    }

    // Called without separators, the function uses those of the platform it was built for, so each
    // platform has its own expectation.
    void applicationTitleOnThisDesktop() {
#ifdef Q_OS_WIN
        QCOMPARE(ApplicationTitle(R"(C:\QUIZ\QUIZMARA.EXE)"), QStringLiteral("Quizmara"));
#else
        QCOMPARE(ApplicationTitle(R"(/opt/Quiz\Mara)"), QStringLiteral(R"(Quiz\mara)"));
#endif
    }

    // A full stop is added when the last character sorts after the full stop, whose code is 0x2E.
    // Space (0x20), comma (0x2C) and hyphen (0x2D) come before it and get none; slash (0x2F),
    // digits and letters come after it and do.
    void errorBoxText_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("text");

        QTest::newRow("the conversion error")
            << QByteArray("'' is not a valid integer value") << "'' is not a valid integer value.";
        QTest::newRow("the overflow")
            << QByteArray("Floating point overflow") << "Floating point overflow.";
        QTest::newRow("a digit sorts after the full stop") << QByteArray("x 1") << "x 1.";
        QTest::newRow("a slash sorts after the full stop") << QByteArray("a/") << "a/.";
        QTest::newRow("a non-ASCII letter's last byte sorts after it")
            << QByteArray("número") << "número.";
        QTest::newRow("already a full stop") << QByteArray("done.") << "done.";
        QTest::newRow("a space sorts before it") << QByteArray("'1 ") << "'1 ";
        QTest::newRow("a comma sorts before it") << QByteArray("a,") << "a,";
        QTest::newRow("a hyphen sorts before it") << QByteArray("a-") << "a-";
        QTest::newRow("empty") << QByteArray() << "";
        // Long messages keep 100 UTF-16 units at each end.
        QTest::newRow("200 units shown whole") << QByteArray(199, 'a') << QString(199, 'a') + ".";
        // The full stop is added before the length is measured: 200 letters and the stop make 201
        // units. The first 100 are kept, then the ellipsis, then the last 100, which are 99
        // letters and the stop.
        QTest::newRow("201 units shortened")
            << QByteArray(200, 'a') << QString(100, 'a') + "…" + QString(99, 'a') + ".";
        // One unit for x, 240 for the emoji and one for the stop make 242. The first 100 units
        // would be x, 49 pairs and half of another, so the half is dropped; the last 100 lose half
        // a pair in the same way, leaving 49 emoji on each side.
        QTest::newRow("shortened between surrogate pairs")
            << QByteArray("x") + QByteArray("😀").repeated(120)
            << "x" + QStringLiteral("😀").repeated(49) + "…" + QStringLiteral("😀").repeated(49) +
                   ".";
    }

    // The message goes in as UTF-8 bytes with their explicit length, and the text comes back as a
    // QString.
    void errorBoxText() {
        QFETCH(QByteArray, message);
        QFETCH(QString, text);
        QCOMPARE(quiz::errorBoxText(std::string(message.constData(), std::size_t(message.size()))),
                 text);
    }

    // Each row gives a question's number, counted from 1, and the whole text expected for it,
    // written out by hand so that it can be read as it will be heard.
    void spokenQuestion_data() {
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("spoken");

        QTest::newRow("1") << 1 << "Dois números têm soma 111 e diferença 33. Quais são eles?";
        QTest::newRow("2") << 2
                           << "A soma de dois números é 40. A diferença entre eles é 12. Quais "
                              "são esses números?";
        QTest::newRow("3") << 3
                           << "Na 7ª série há 32 alunos. Subtraindo o número de meninas do dobro "
                              "do número de meninos o resultado é 7. Quantos são os meninos?";
        QTest::newRow("4") << 4
                           << "Num estacionamento há automóveis e motos, num total de 27 "
                              "veículos e 84 rodas. Quantos são os automóveis e quantas são as "
                              "motos?";
        // "Sabendo-se": a hyphen between letters; "qual  é": a doubled space.
        QTest::newRow("5") << 5
                           << "Tavina comprou um livro e um caderno, pagando ao todo R$ 86,00. "
                              "Sabendo se que o livro custou R$ 44,00 a mais que o caderno, qual "
                              "é o preço de cada um?";
        QTest::newRow("6") << 6
                           << "No fim de um dia de trabalho, o caixa de um banco conseguiu juntar "
                              "160 notas de R$ 10,00 e de R$ 50,00, num total de R$ 6240,00. "
                              "Quantas notas há de cada valor?";
        // Thousands grouped by a space, and "merca-" at a line's end.
        QTest::newRow("7") << 7
                           << "Depois de ter plantado milho e feijão, um agricultor colheu 6600 "
                              "sacas de grãos. Vendeu toda a produção, arrecadando R$ 141000,0. O "
                              "mercado pagou R$ 9,00 pela saca de milho e R$ 60,00 pela saca de "
                              "feijão. Quantas sacas de milho foram vendidas? Quantas de feijão?";
        // Words such as "valore" and "do do" stand here as the captions have them, since the
        // second comparison in the test forgives only whitespace and hyphens.
        QTest::newRow("8") << 8
                           << "A soma dos valores dos produtos A, B e C é 34 reais. O dobro do "
                              "valor do primeiro somado com os outros dois valore é 46 reais. A "
                              "diferença do do valor do primeiro pelo segundo e adicionado com o "
                              "triplo do terceiro é 64. Quais são esses valores?";
    }

    // The spoken form says the captions' words and numbers, in order, and nothing else: only
    // spaces and the punctuation Orca names differ. So it cannot drift from the captions.
    void spokenQuestion() {
        QFETCH(int, problem);
        QFETCH(QString, spoken);
        // Question numbers start at 1 and the set's index at 0, so question 8 is element 7.
        const checking::Problem& asked = checking::ProblemSet[std::size_t(problem - 1)];
        const QString question = quiz::spokenQuestion(asked);
        QCOMPARE(question, spoken);

        // What the comparison ignores on both sides: whitespace and hyphens.
        static const QRegularExpression unsaid(QStringLiteral("[\\s\\-]"));
        // The lines are joined with nothing between them. That loses no difference that counts, as
        // spaces are removed anyway, and "merca-" followed by "do" becomes "mercado" once the
        // hyphen goes.
        QString captions;
        for (const checking::LabelText& line : asked.textLines) {
            captions += desktop::toQString(line.caption);
        }
        captions.remove(unsaid);
        // The caption text is taken from after its first closing parenthesis, which drops the
        // question's number. Without a parenthesis indexOf gives -1 and the whole text is
        // compared. The question is copied because remove changes the string it is called on.
        QCOMPARE(QString(question).remove(unsaid), captions.mid(captions.indexOf(')') + 1));
        // The comparison before this cannot see a leftover hyphen or a doubled space, having
        // removed both, so the question is searched here as it is spoken.
        QVERIFY(!question.contains(QRegularExpression(QStringLiteral("[:;()\\-]|  "))));
    }

    // Walks each slot of each problem rather than a table, so a problem added to the set is
    // covered without a new row.
    void fieldNamesNameNoPunctuation() {
        for (const checking::Problem& problem : checking::ProblemSet) {
            for (std::size_t slot = 0; slot < problem.slots.size(); ++slot) {
                const QString name = quiz::fieldAccessibleName(problem, slot);
                // With no row name to tell the fields apart, the failure message carries the name
                // itself. The comma after the number is expected, and is not among the characters
                // refused next.
                QVERIFY2(name.startsWith(QStringLiteral("Questão %1, ").arg(problem.number)),
                         qPrintable(name));
                QVERIFY2(!name.contains(QRegularExpression(QStringLiteral("[:;()\\-]"))),
                         qPrintable(name));
            }
        }
    }

    // Each row holds one text per answer field, in field order, and the sentence for the error
    // they cause: question, field, then the reason. The error comes from the real checker, so a
    // row also depends on how that reads numbers.
    void errorSpokenText_data() {
        QTest::addColumn<int>("problem");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("spoken");

        QTest::newRow("unreadable integer")
            << 6 << QStringList{"6S", "116"}
            << "Questão 6, Notas de R$ 10,00. O texto 6S não é um número inteiro.";
        // The first answer can be read, so the error must name the second field.
        QTest::newRow("empty second field")
            << 6 << QStringList{"44", ""} << "Questão 6, Notas de R$ 50,00. O campo está vazio.";
        // A question with a single unnamed field says just "resposta"; the next row, with two,
        // adds the place counted from 1.
        QTest::newRow("only field, empty")
            << 3 << QStringList{""} << "Questão 3, resposta. O campo está vazio.";
        QTest::newRow("field named by its place")
            << 1 << QStringList{"72", "3x"}
            << "Questão 1, resposta 2. O texto 3x não é um número inteiro.";
        // Decimals are read with a point, as 18.5 in the same row; the comma makes 3,5 unreadable.
        QTest::newRow("unreadable decimal") << 8 << QStringList{"12", "3,5", "18.5"}
                                            << "Questão 8, B. O texto 3,5 não é um número decimal.";
        QTest::newRow("empty decimal")
            << 8 << QStringList{"12", "3.5", ""} << "Questão 8, C. O campo está vazio.";
        // 1e39 is well formed and a double would hold it, but it lies beyond single precision,
        // which ends near 3.4e38. The reason given is therefore size, not spelling.
        QTest::newRow("overflow") << 8 << QStringList{"1e39", "3.5", "18.5"}
                                  << "Questão 8, A. O número é grande demais.";
        // A pasted megabyte is shortened as on screen.
        QTest::newRow("huge text") << 7 << QStringList{QString(1000000, 'x'), "5000"}
                                   << "Questão 7, Sacas de feijão. O texto " + QString(100, 'x') +
                                          "…" + QString(100, 'x') + " não é um número inteiro.";
    }

    // Provokes the error through CheckProblem instead of building one, so the question and field
    // named are those the checker attached.
    void errorSpokenText() {
        QFETCH(int, problem);
        QFETCH(QStringList, texts);
        QFETCH(QString, spoken);
        std::vector<std::string> answers;
        for (const QString& text : texts) {
            // The checker takes UTF-8 strings, and the position in the vector is the field's slot.
            answers.push_back(text.toStdString());
        }
        try {
            checking::CheckProblem(problem, answers);
            // Reached only when the checker accepts the answers; without it such a row would pass
            // with nothing compared.
            QFAIL("no error");
        } catch (const checking::AnswerError& error) {
            QCOMPARE(quiz::errorSpokenText(error), spoken);
        }
    }

    // An EConvertError built directly belongs to no question or field, so the sentence gives the
    // reason alone, without the "Questão" part.
    void errorSpokenTextWithoutItsField() {
        QCOMPARE(quiz::errorSpokenText(checking::EConvertError("")), "O campo está vazio.");
    }
};

// Nothing tested here needs a window, so the test runs without an application object.
QTEST_APPLESS_MAIN(ApplicationTextsTest)
#include "tst_application_texts.moc"
