/*
 * Builds the field's editing menu from a fixed table, one action for each row. A row holds what to
 * show, a test for whether it applies and the call it makes on the field, so the builder knows
 * nothing of single commands. The tests run once, while the menu is built, so a menu kept for
 * later would show stale states.
 */
#include "answer_field_menu.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <array>
#include <optional>

#include "answer_field/answer_field.h"

namespace answer_field {
namespace {

struct Entry {
    const char16_t* caption;
    // Named as Qt's line edit names its entries.
    const char16_t* name;
    // Used only to show the key in the caption; an entry without one shows none.
    std::optional<QKeySequence::StandardKey> key;
    bool (*enabled)(const AnswerField& field);
    void (*run)(AnswerField& field);
    // A separator comes before it.
    bool startsGroup = false;
};

bool hasSelection(const AnswerField& field) {
    return field.hasSelectedText();
}

// Rows appear in this order. The letter after each & is its access key, and no two rows share one,
// which a new row should respect.
const std::array Entries{
    Entry{u"&Desfazer", u"edit-undo", QKeySequence::Undo,
          [](const AnswerField& field) { return field.isUndoAvailable(); },
          [](AnswerField& field) { field.undo(); }},
    Entry{u"&Refazer", u"edit-redo", QKeySequence::Redo,
          [](const AnswerField& field) { return field.isRedoAvailable(); },
          [](AnswerField& field) { field.redo(); }},
    Entry{u"Recort&ar", u"edit-cut", QKeySequence::Cut, hasSelection,
          [](AnswerField& field) { field.cut(); }, true},
    Entry{u"&Copiar", u"edit-copy", QKeySequence::Copy, hasSelection,
          [](AnswerField& field) { field.copy(); }},
    Entry{u"Co&lar", u"edit-paste", QKeySequence::Paste,
          [](const AnswerField&) { return !QGuiApplication::clipboard()->text().isEmpty(); },
          [](AnswerField& field) { field.paste(); }},
    Entry{u"&Excluir", u"edit-delete", std::nullopt, hasSelection,
          [](AnswerField& field) { field.del(); }},
    Entry{u"Selecionar &tudo", u"select-all", QKeySequence::SelectAll,
          [](const AnswerField& field) {
              // Disabled when it would change nothing: the text is empty or already wholly
              // selected.
              return !field.text().isEmpty() && field.selectionLength() != field.text().size();
          },
          [](AnswerField& field) { field.selectAll(); }, true},
};

QString caption(const Entry& entry) {
    QString caption = QString::fromUtf16(entry.caption);
    if (entry.key && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)) {
        // QMenu draws what follows a tab in its shortcut column. No shortcut is set on the action
        // itself, so the key stays with the field's own key handling.
        caption += u'\t' + QKeySequence(*entry.key).toString(QKeySequence::NativeText);
    }
    return caption;
}

}  // namespace

QMenu* newEditingMenu(AnswerField& field) {
    // As the field's child, the menu is deleted with it if its caller has not done so before.
    auto* menu = new QMenu(&field);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    for (const Entry& entry : Entries) {
        if (entry.startsGroup) {
            menu->addSeparator();
        }
        QAction* action = menu->addAction(caption(entry));
        action->setObjectName(QString::fromUtf16(entry.name));
        action->setEnabled(entry.enabled(field));
        // Naming the field as context ends the connection when the field is destroyed, so the
        // captured reference is not used after that.
        QObject::connect(action, &QAction::triggered, &field,
                         [&field, run = entry.run] { run(field); });
    }
    return menu;
}

}  // namespace answer_field
