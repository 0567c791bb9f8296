// How the windows speak to assistive technology: a part's name set only when it changes (so a
// screen reader hears each change once), and the line that carries the game's news.
#pragma once

#include <QString>
#include <QWidget>

/// Names `part` for assistive technology; a change is reported as a name change, the same name
/// again reports nothing.
void SetSpokenName(QWidget& part, const QString& name);

/// Makes `part` a picture to assistive technology, whatever it shows now (a card, say, that may
/// have no picture while the card library is missing).
void MarkAsPicture(QWidget& part);

/// Makes `part` a group of parts to assistive technology (the hand of cards), which a screen
/// reader names as a panel.
void MarkAsGroup(QWidget& part);

/// A line for assistive technology only: it paints nothing and lets every click through, so the
/// window looks and works exactly as without it. Its name is the latest news; it is a status bar
/// to a screen reader, which can read it again on request.
class TNewsLine : public QWidget {
    Q_OBJECT

public:
    explicit TNewsLine(QWidget* parent);

    /// Makes `news` the line's name and reports the change, also when the same news comes again
    /// (two turns in a row can read alike).
    void Tell(const QString& news);

    /// Gives the line and the pictures their roles to assistive technology; installed once.
    static void InstallAccessibleRoles();
};

/// A notice for assistive technology only, painting nothing like the news line: each `Say` is
/// reported as a notification that has just appeared, which a screen reader speaks at once
/// wherever the keyboard focus is (it does not speak a changed name of a part without the focus,
/// and Qt reports a changed name in a form some screen readers cannot read).
class TSpokenNotice : public QWidget {
    Q_OBJECT

public:
    explicit TSpokenNotice(QWidget* parent);

    /// Makes `text` the notice's name and reports the notice as shown anew.
    void Say(const QString& text);
};
