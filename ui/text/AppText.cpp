/*
 * Supplies the translated wording of the about boxes, file dialogs, chart axes, language menu and
 * module problems. The functions keep no state and only return text; showing it is left to the
 * caller. Both about boxes end with the same Licence paragraph, and the notices about missing
 * sounds or a missing chart wrap the sentence that ModuleProblemText builds.
 */
#include "ui/text/AppText.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts, as the translation files name it.
struct AppText {
    Q_DECLARE_TR_FUNCTIONS(AppText)
};

QString Licence() {
    return AppText::tr("<p>The program and the card pictures are released under the MIT License, "
                       "copyright &copy; The Jorvalen developers.</p>");
}

} // namespace

QString AboutJorvalenTitle() {
    return AppText::tr("About Jorvalen");
}

// The version is filled in before the licence is appended, so arg() never searches the licence
// text.
QString AboutJorvalenText(const QString& version) {
    return AppText::tr("<h3>Jorvalen</h3>"
                       "<p>Version %1</p>"
                       "<p>A score-keeping card game for two to four players at one computer.</p>")
               .arg(version) +
           Licence();
}

QString AboutMostrelTitle() {
    return AppText::tr("About Mostrel");
}

QString AboutMostrelText(int interfaceVersion) {
    // Zero and anything below it count as not loaded. The chosen sentence is complete before it
    // goes into the %1 of the box's text.
    const QString state = interfaceVersion > 0
                              ? AppText::tr("Interface version %1").arg(interfaceVersion)
                              : AppText::tr("The library is not loaded: the cards stay empty.");
    return AppText::tr(
               "<h3>Mostrel</h3>"
               "<p>The card picture library \"Mostrel.dll\".</p>"
               "<p>%1</p>"
               "<p>It holds the 52 cards and the card backs, all drawn by our own code when the "
               "game is built.</p>")
               .arg(state) +
           Licence();
}

QString SaveGameTitle() {
    return AppText::tr("Save Game");
}

QString LoadGameTitle() {
    return AppText::tr("Load Game");
}

QString DefaultGameFileName() {
    return AppText::tr("game", "the name Save offers for a game file, before its suffix");
}

// `suffix` comes without a dot: "jorvalen" gives "Jorvalen games (*.jorvalen)". Qt's file dialogs
// take the pattern from the brackets, so a translation has to keep them and the "*.%1" inside.
QString GameFileFilter(const QString& suffix) {
    return AppText::tr("Jorvalen games (*.%1)").arg(suffix);
}

QString ChartWidthTitle() {
    return AppText::tr("Changes of score, in the order of the game");
}

QString ChartRoofTitle() {
    return AppText::tr("Total");
}

// Returns whole sentences with their full stops, which NoSoundText and NoChartText rely on when
// they put it last. A problem of kind None gives an empty text.
QString ModuleProblemText(const TModuleProblem& problem) {
    const QString file = QString::fromStdString(problem.File);
    switch (problem.Kind) {
    case TModuleProblem::TKind::None:
        break;
    case TModuleProblem::TKind::Missing:
        // A bare name names no folder, so the sentence says where it was looked for.
        if (problem.File.find('/') == std::string::npos) {
            QString folders;
            for (const std::string& folder : problem.Folders) {
                // Each round wraps the text so far as %1 and adds the next folder as %2: folders
                // A, B and C grow from "A" to "A or B" to "A or B or C". The first is taken alone,
                // so no "or" stands in front.
                folders = folders.isEmpty() ? QString::fromStdString(folder)
                                            : AppText::tr("%1 or %2", "two folders")
                                                  .arg(folders, QString::fromStdString(folder));
            }
            return AppText::tr("The module %1 is missing or cannot be loaded. It belongs in %2.")
                .arg(file, folders);
        }
        // A name with a slash already tells where the file was expected, so the folders are left
        // out.
        return AppText::tr("The module %1 is missing or cannot be loaded.").arg(file);
    case TModuleProblem::TKind::OtherVersion:
        return AppText::tr("The module %1 belongs to another version of the program.").arg(file);
    case TModuleProblem::TKind::LacksFunction:
        return AppText::tr("The module %1 lacks %2.")
            .arg(file, QString::fromStdString(problem.Function));
    }
    return {};
}

// The lead-in is a sentence of its own, followed by the reason as a second one.
QString NoSoundText(const TModuleProblem& problem) {
    return AppText::tr("The game's sounds cannot be played. %1").arg(ModuleProblemText(problem));
}

QString NoChartText(const TModuleProblem& problem) {
    return AppText::tr("No chart: %1").arg(ModuleProblemText(problem));
}

QString LanguageMenuTitle() {
    // The ampersand makes the next letter the menu's keyboard shortcut; a translation may put it
    // before another letter.
    return AppText::tr("&Language");
}

QString SystemLanguageText() {
    return AppText::tr("System default");
}

QString LanguageNoteText() {
    return AppText::tr("Takes effect at the next start");
}
