/*
 * Walks the widgets of a window or the actions of a menu and returns one line of text for each
 * fault found; an empty list means none. It looks for ASCII letters left once the allowed words
 * are removed, for texts larger than their place, and for access keys that clash. CheckWidget
 * picks the check for a widget's kind, and TFaults gathers the results of one walk. Access keys
 * are collected first and judged afterwards, since a clash shows only when the whole group is
 * known. Room is taken from the widgets' present sizes, so the window must be laid out beforehand.
 */
#include "ui/tests/ShownTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

// Falls back to the class, so that a fault in an unnamed widget still tells its kind, as in
// "QLabel: not translated: ...".
QString NameOf(const QObject& object) {
    return object.objectName().isEmpty() ? QString::fromLatin1(object.metaObject()->className())
                                         : object.objectName();
}

class TFaults {
public:
    explicit TFaults(const QStringList& allowed) : allowed_(allowed) {}

    // Empty text holds no letters and passes, so callers hand over tooltips and titles without
    // testing them first.
    void Marked(const QObject& where, const QString& text) {
        if (Unmarked(text, allowed_)) {
            faults_ << QStringLiteral("%1: not translated: %2").arg(NameOf(where), text);
        }
    }

    // A text that fills its place exactly passes: 100 px in 100 is no fault, while 101 gives "cut
    // (100 px for 101)".
    void Fits(const QObject& where, const QString& text, int needed, int room) {
        if (needed > room) {
            // The text is filled in last, so a "%1" inside it is not taken for a place still to be
            // filled.
            faults_ << QStringLiteral("%1: cut (%2 px for %3): %4")
                           .arg(NameOf(where))
                           .arg(room)
                           .arg(needed)
                           .arg(text);
        }
    }

    // Reports without comparing: the caller has already found the text shortened, and the two
    // widths only inform the reader.
    void Shortened(const QObject& where, const QString& text, int needed, int room) {
        faults_ << QStringLiteral("%1: shortened (%2 px for %3): %4")
                       .arg(NameOf(where))
                       .arg(room)
                       .arg(needed)
                       .arg(text);
    }

    QStringList Take() { return faults_; }

private:
    // A reference, not a copy: the caller's list has to outlive this object, so it must not be
    // built from a temporary.
    const QStringList& allowed_;
    QStringList faults_;
};

// A button's text as drawn: the accelerator's ampersand is not.
QString Drawn(QString text) {
    // Doubled ampersands are set aside as \x01 while the single ones are removed, then come back
    // as one: "Save && &Exit" becomes "Save & Exit". Removing all at once would lose the ampersand
    // that is drawn.
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(u'&')
        .replace(u'\x01', u'&');
}

// Qt's own buttons are translated by Qt's translation, not the program's.
bool QtOwn(const QAbstractButton& shown) {
    // The boxes look their buttons up by address only.
    auto* button = const_cast<QAbstractButton*>(&shown);
    if (const auto* box = qobject_cast<const QDialogButtonBox*>(button->parentWidget())) {
        // A button added with a text of its own has no standard role and gives NoButton, so it is
        // checked like the program's other texts.
        return box->standardButton(button) != QDialogButtonBox::NoButton;
    }
    // Climbs through all the ancestors, as a button may lie several levels below its message box.
    for (const QObject* up = button->parent(); up != nullptr; up = up->parent()) {
        if (const auto* box = qobject_cast<const QMessageBox*>(up)) {
            return box->standardButton(button) != QMessageBox::NoButton;
        }
    }
    return false;
}

void CheckLabel(TFaults& faults, const QLabel& label) {
    if (label.text().isEmpty()) {
        return;
    }
    faults.Marked(label, label.text());
    if (label.wordWrap()) {
        // The width is fixed and the lines break to suit it, so too much text shows as too great a
        // height.
        faults.Fits(label, label.text(), label.heightForWidth(label.width()), label.height());
        // A word that cannot break runs past the edge however many lines there are.
        if (!Qt::mightBeRichText(label.text())) {
            // Rich text is left out because the font metrics would measure its tags as words.
            const int room = label.contentsRect().width() - 2 * label.margin() - label.indent();
            // The height of 1 << 20 is as good as unlimited, so only the width shapes the lines.
            // The result is wider than the room only when a single word is: a word of 95 px in a
            // room of 80 gives 95.
            const QRect wrapped = label.fontMetrics().boundingRect(QRect(0, 0, room, 1 << 20),
                                                                   Qt::TextWordWrap, label.text());
            faults.Fits(label, label.text(), wrapped.width(), room);
        }
        return;
    }
    // The size hint includes the label's margins, so it is compared with the whole width and not
    // with the contents alone.
    const QSize needed = label.sizeHint();
    faults.Fits(label, label.text(), needed.width(), label.width());
    if (label.text().contains(u'\n')) {
        faults.Fits(label, label.text(), needed.height(), label.height());
    }
}

void CheckButton(TFaults& faults, const QAbstractButton& button) {
    if (button.text().isEmpty() || QtOwn(button)) {
        return;
    }
    faults.Marked(button, button.text());
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (button.inherits("QCheckBox")) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (button.inherits("QRadioButton")) {
        contents = QStyle::SE_RadioButtonContents;
    }
    // Asks the style for the part left to the text, since a check box or radio button gives some
    // of its width to the indicator.
    const int room = button.style()->subElementRect(contents, &option, &button).width();
    faults.Fits(button, button.text(), button.fontMetrics().horizontalAdvance(Drawn(button.text())),
                room);
}

void CheckGroupBox(TFaults& faults, const QGroupBox& group) {
    if (group.title().isEmpty()) {
        return;
    }
    faults.Marked(group, group.title());
    // The title is drawn inside the frame, clear of its corners.
    faults.Fits(group, group.title(), group.fontMetrics().horizontalAdvance(Drawn(group.title())),
                group.width() - 16);
    // A title shortened to fit (its whole text in the tooltip) is cut all the same: a name, as
    // the card backs' are, is read whole or not at all.
    if (group.title().endsWith(u'…') && !group.toolTip().isEmpty()) {
        // The title on show has already been measured and may well fit, so the whole name and its
        // width are taken from the tooltip.
        faults.Shortened(group, group.toolTip(),
                         group.fontMetrics().horizontalAdvance(Drawn(group.toolTip())),
                         group.width() - 16);
    }
}

void CheckComboBox(TFaults& faults, const QComboBox& combo) {
    // Every entry is checked for translation, but further down only the current one is measured,
    // as it alone stands in the closed box.
    for (int i = 0; i < combo.count(); ++i) {
        faults.Marked(combo, combo.itemText(i));
    }
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    // The edit field leaves out the arrow and the frame, which the box's full width would include.
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    faults.Fits(combo, combo.currentText(),
                combo.fontMetrics().horizontalAdvance(combo.currentText()), field.width());
}

// Texts of a hidden header are still checked for translation; only the measuring is skipped.
void CheckHeader(TFaults& faults, const QHeaderView& header, const QAbstractItemModel& model) {
    const int count =
        header.orientation() == Qt::Horizontal ? model.columnCount() : model.rowCount();
    for (int i = 0; i < count; ++i) {
        const QString text = model.headerData(i, header.orientation()).toString();
        faults.Marked(header, text);
        if (!header.isVisible() || text.isEmpty()) {
            continue;
        }
        // Allows three pixels on either side of the text. A column's text is held against its own
        // section, but a row's against the width of the header, because a row's section size is
        // its height.
        const int needed = header.fontMetrics().horizontalAdvance(text) + 2 * 3;
        faults.Fits(header, text, needed,
                    header.orientation() == Qt::Horizontal ? header.sectionSize(i)
                                                           : header.width());
    }
}

void CheckTable(TFaults& faults, const QTableWidget& table) {
    CheckHeader(faults, *table.horizontalHeader(), *table.model());
    CheckHeader(faults, *table.verticalHeader(), *table.model());
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            // A cell that was not given an item yields null.
            if (const QTableWidgetItem* item = table.item(r, c)) {
                faults.Marked(table, item->text());
            }
        }
    }
}

// Tooltip and accessible name are checked for widgets of every kind, then the first matching cast
// decides on the rest. Children are not visited here; TextFaults walks them.
void CheckWidget(TFaults& faults, const QWidget& widget) {
    faults.Marked(widget, widget.toolTip());
    faults.Marked(widget, widget.accessibleName());
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        CheckLabel(faults, *label);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        CheckButton(faults, *button);
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        CheckGroupBox(faults, *group);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        CheckComboBox(faults, *combo);
    } else if (const auto* table = qobject_cast<const QTableWidget*>(&widget)) {
        CheckTable(faults, *table);
    } else if (const auto* list = qobject_cast<const QListWidget*>(&widget)) {
        for (int i = 0; i < list->count(); ++i) {
            faults.Marked(*list, list->item(i)->text());
        }
    } else if (const auto* browser = qobject_cast<const QTextBrowser*>(&widget)) {
        faults.Marked(*browser, browser->toPlainText());
    }
}

void CheckMenu(TFaults& faults, const QMenu& menu) {
    faults.Marked(menu, menu.title());
    for (const QAction* action : menu.actions()) {
        faults.Marked(menu, action->text());
        // An action without a tooltip of its own gives its text, stripped of ampersands. Passing
        // an empty string then keeps one untranslated text from being reported twice.
        faults.Marked(menu,
                      action->toolTip() == Drawn(action->text()) ? QString() : action->toolTip());
        if (const QMenu* sub = action->menu()) {
            CheckMenu(faults, *sub);
        }
    }
}

// The letter a text marks as its access key: the one after a single ampersand ("&&" is an
// ampersand shown); none when the text marks none.
QChar AccessKey(const QString& text) {
    // Stops one short of the end so that the next character exists; an ampersand at the very end
    // marks nothing. In "A&&B &C" the pair at 1 and 2 is skipped and the ampersand at 5 gives c.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                return text[i + 1].toLower();
            }
            // Steps over the second of the pair, which would otherwise be read as marking the
            // letter after it.
            ++i;
        }
    }
    return {};
}

// One group of texts that a key press chooses among (a menu's items, a window's controls): no
// two may mark the same letter, and none an accented one, which not every keyboard can type.
void CheckAccessKeys(QStringList& faults, const QString& group, const QStringList& texts) {
    QMap<QChar, QStringList> byKey;
    for (const QString& text : texts) {
        const QChar key = AccessKey(text);
        if (key.isNull()) {
            continue;
        }
        // Filed before the test for accents, so an accented letter used twice is reported for both
        // reasons.
        byKey[key] << text;
        if (key.unicode() > 0x7F) {
            faults << QStringLiteral("%1: access key on an accented letter: %2").arg(group, text);
        }
    }
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1) {
            faults << QStringLiteral("%1: access key '%2' shared by %3")
                          .arg(group, QString(it.key()), it.value().join(QStringLiteral(", ")));
        }
    }
}

// Each submenu is a group of its own, so a letter may be used again on another level. Hidden items
// and separators do not count.
void CheckMenuKeys(QStringList& faults, const QString& group, const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        if (action->isVisible() && !action->isSeparator()) {
            texts << action->text();
        }
        if (const QMenu* sub = action->menu()) {
            CheckMenuKeys(faults, NameOf(*sub), sub->actions());
        }
    }
    CheckAccessKeys(faults, group, texts);
}

} // namespace

QStringList AccessKeyFaults(const QWidget& window) {
    QStringList faults;
    QStringList controls;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        // The search also finds the contents of dialogs and menus owned by this window. Those are
        // windows themselves, with their own set of keys, and would give false clashes.
        if (!child->isVisibleTo(&window) || child->window() != &window) {
            continue;
        }
        if (const auto* bar = qobject_cast<const QMenuBar*>(child)) {
            // The menu bar's titles are compared among themselves, apart from the window's
            // controls.
            CheckMenuKeys(faults, NameOf(*bar), bar->actions());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(child)) {
            controls << button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(child)) {
            // A label's letter only counts where it hands the focus to its field.
            if (label->buddy() != nullptr) {
                controls << label->text();
            }
        } else if (const auto* box = qobject_cast<const QGroupBox*>(child)) {
            if (box->isCheckable()) {
                controls << box->title();
            }
        }
    }
    CheckAccessKeys(faults, NameOf(window), controls);
    return faults;
}

QStringList MenuAccessKeyFaults(const QMenu& menu) {
    QStringList faults;
    CheckMenuKeys(faults, NameOf(menu), menu.actions());
    return faults;
}

bool Unmarked(const QString& text, const QStringList& allowed) {
    // Rich text is read as shown: its tags and entities are no words.
    QString rest =
        Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    // Removes exact matches, in the order of the list. With "Ann" ahead of "Annabel", the longer
    // name leaves "abel" and counts as untranslated, so longer entries belong first.
    for (const QString& known : allowed) {
        rest.remove(known);
    }
    // Only plain a to z and A to Z count; digits, punctuation and accented letters pass.
    return std::any_of(rest.cbegin(), rest.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}

QStringList TextFaults(const QWidget& window, const QStringList& allowed) {
    TFaults faults(allowed);
    faults.Marked(window, window.windowTitle());
    // findChildren leaves out the window itself, so its own texts are checked here.
    CheckWidget(faults, window);
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isVisibleTo(&window) && !child->isWindow()) {
            CheckWidget(faults, *child);
        }
    }
    return faults.Take() + AccessKeyFaults(window);
}

// Covers translation only; clashing access keys of a menu come from MenuAccessKeyFaults.
QStringList MenuFaults(const QMenu& menu, const QStringList& allowed) {
    TFaults faults(allowed);
    CheckMenu(faults, menu);
    return faults.Take();
}
