#include "ui/text/AppText.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* text, const char* disambiguation = nullptr) {
    return QCoreApplication::translate("AppText", text, disambiguation);
}

QString Licence() {
    return Tr("<p>The program and the card pictures are released under the MIT License, "
              "copyright &copy; The Jorvalen developers.</p>");
}

} // namespace

QString AboutJorvalenTitle() {
    return Tr("About Jorvalen");
}

QString AboutJorvalenText(const QString& version) {
    return Tr("<h3>Jorvalen</h3>"
              "<p>Version %1</p>"
              "<p>A score-keeping card game for two to four players at one computer.</p>")
               .arg(version) +
           Licence();
}

QString AboutMostrelTitle() {
    return Tr("About Mostrel");
}

QString AboutMostrelText(int interfaceVersion) {
    const QString state = interfaceVersion > 0
                              ? Tr("Interface version %1").arg(interfaceVersion)
                              : Tr("The library is not loaded: the cards stay empty.");
    return Tr("<h3>Mostrel</h3>"
              "<p>The card picture library \"Mostrel.dll\".</p>"
              "<p>%1</p>"
              "<p>It holds the 52 cards and the card backs, all drawn by our own code when the "
              "game is built.</p>")
               .arg(state) +
           Licence();
}

QString SaveGameTitle() {
    return Tr("Save Game");
}

QString LoadGameTitle() {
    return Tr("Load Game");
}

QString GameFileFilter(const QString& suffix) {
    return Tr("Jorvalen games (*.%1)").arg(suffix);
}

QString ChartWidthTitle() {
    return Tr("Changes of score, in the order of the game");
}

QString ChartRoofTitle() {
    return Tr("Total");
}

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
                folders = folders.isEmpty() ? QString::fromStdString(folder)
                                            : Tr("%1 or %2", "two folders")
                                                  .arg(folders, QString::fromStdString(folder));
            }
            return Tr("The module %1 is missing or cannot be loaded. It belongs in %2.")
                .arg(file, folders);
        }
        return Tr("The module %1 is missing or cannot be loaded.").arg(file);
    case TModuleProblem::TKind::OtherVersion:
        return Tr("The module %1 belongs to another version of the program.").arg(file);
    case TModuleProblem::TKind::LacksFunction:
        return Tr("The module %1 lacks %2.").arg(file, QString::fromStdString(problem.Function));
    }
    return {};
}

QString NoSoundText(const TModuleProblem& problem) {
    return Tr("The game's sounds cannot be played. %1").arg(ModuleProblemText(problem));
}

QString NoChartText(const TModuleProblem& problem) {
    return Tr("No chart: %1").arg(ModuleProblemText(problem));
}
