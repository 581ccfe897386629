#include "kommandozeile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <cstring>
#include <optional>
#include <ostream>
#include <vector>

#include "bildformate.h"

namespace {

const char* const beschreibung =
    "SPEKTRON, Lehrprogramm Signale und Systeme: eine Zeitfunktion aus zwei Impulsen\n"
    "und ihre Spektraldichtefunktion U(j w) als Diagramme und als Formeln.\n"
    "Ohne Optionen öffnet sich das Programmfenster.";

const char* const nachwort =
    "\n"
    "Die Optionen von Qt gelten ebenso, etwa -platform <Name>, -style <Stil>,\n"
    "-display <Anzeige> (X11). Mehr in der Handbuchseite: man spektron\n";

// Qt's own options. QGuiApplication, QApplication and the X11 platform plugin take them from argv
// when the window starts; here they only have to pass, with their value where they have one.
struct QtOption {
    const char* name;
    bool mit_wert;
};
constexpr QtOption qt_optionen[] = {
    {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},     {"qwindowtitle", true},  {"reverse", false},
    {"session", true},      {"testability", false},       {"style", true},         {"stylesheet", true},
    {"widgetcount", false}, {"qmljsdebugger", true},
    // X11 only:
    {"display", true}, {"name", true}, {"geometry", true}, {"icon", true}, {"title", true},
    {"visual", true},  {"nograb", false}, {"dograb", false}, {"sync", false},
};

// The program's own options.
struct Optionen {
    QCommandLineOption hilfe{{"h", "help"}, "Zeigt diese Hilfe und endet."};
    QCommandLineOption version{{"v", "version"}, "Zeigt die Versionsnummer und endet."};
    QCommandLineOption bild_export{
        "export",
        QString::fromStdString("Schreibt das Bild des Beispiels (ohne Beispiel: der Grundeinstellung) in die Datei <Bild> (" +
                               bildendungen_text() + "), ohne ein Fenster zu öffnen, und endet."),
        "Bild"};
    QCommandLineOption sprache{"sprache",
                               QString::fromUtf8("Sprache des Programms: de oder en (ohne die Option: LANGUAGE, LANG)."),
                               "Sprache"};
};

void optionen_anmelden(QCommandLineParser& parser, const Optionen& optionen) {
    parser.setApplicationDescription(QString::fromUtf8(beschreibung));
    // "-platform" is one option (as Qt reads it), not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(optionen.hilfe);
    parser.addOption(optionen.version);
    parser.addOption(optionen.bild_export);
    parser.addOption(optionen.sprache);
    parser.addPositionalArgument(QStringLiteral("beispiel"),
                                 QString::fromUtf8("Ein SPEKTRON-Beispiel, das beim Start geöffnet wird."),
                                 QStringLiteral("[beispiel.spektron]"));
    for (const QtOption& qt : qt_optionen) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.mit_wert) option.setValueName(QStringLiteral("Wert"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// After a successful parse: what the options ask for. Returns the error text of a wrong call,
// or an empty text.
QString auftrag_fuellen(const QCommandLineParser& parser, const Optionen& optionen, Startauftrag& auftrag,
                        std::ostream& aus) {
    const QStringList argumente = parser.positionalArguments();
    if (argumente.size() > 1) return QStringLiteral("Unerwartetes Argument „%1“.").arg(argumente[1]);
    if (!argumente.isEmpty()) auftrag.beispiel = argumente.front().toStdString();
    if (parser.isSet(optionen.sprache)) {
        const QString sprache = parser.value(optionen.sprache);
        if (sprache != QLatin1String("de") && sprache != QLatin1String("en"))
            return QStringLiteral("--sprache kennt de und en, nicht „%1“.").arg(sprache);
        auftrag.sprache = sprache.toStdString();
    }
    if (parser.isSet(optionen.hilfe)) {
        aus << parser.helpText().toStdString() << nachwort;
        auftrag.fenster_oeffnen = false;
    } else if (parser.isSet(optionen.version)) {
        aus << "spektron " << programmversion() << '\n';
        auftrag.fenster_oeffnen = false;
    } else if (parser.isSet(optionen.bild_export)) {
        auftrag.export_ziel = parser.value(optionen.bild_export).toStdString();
        if (auftrag.export_ziel.empty())
            return QString::fromStdString("--export braucht den Namen der Bilddatei (" + bildendungen_text() + ").");
        auftrag.exportieren = true;
        auftrag.fenster_oeffnen = false;
    }
    return {};
}

// The texts QCommandLineParser writes itself (usage line, headings, parse errors), in German like
// the rest of the program.
class ParserTexte : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* kontext, const char* text, const char*, int) const override {
        static const char* const texte[][2] = {
            {"Usage: %1", "Aufruf: %1"},
            {"[options]", "[Optionen]"},
            {"Options:", "Optionen:"},
            {"Arguments:", "Argumente:"},
            {"Unknown option '%1'.", "Unbekannte Option „%1“."},
            {"Unknown options: %1.", "Unbekannte Optionen: %1."},
            {"Missing value after '%1'.", "Fehlender Wert nach „%1“."},
            {"Unexpected value after '%1'.", "Unerwarteter Wert nach „%1“."},
        };
        if (std::strcmp(kontext, "QCommandLineParser") != 0) return {};
        for (const auto& paar : texte)
            if (std::strcmp(text, paar[0]) == 0) return QString::fromUtf8(paar[1]);
        return {};
    }
};

}  // namespace

std::string programmversion() {
    return SPEKTRON_VERSION;
}

Startauftrag kommandozeile_lesen(int argc, char** argv, std::ostream& aus, std::ostream& fehler) {
    // The usage line names the program, not the path it was started by; argv itself stays untouched.
    static char programmname[] = "spektron";
    std::vector<char*> argumente(argv, argv + argc);
    if (argumente.empty()) argumente.push_back(programmname);
    argumente[0] = programmname;
    argumente.push_back(nullptr);
    int anzahl = static_cast<int>(argumente.size()) - 1;
    std::optional<QCoreApplication> kern;
    if (!QCoreApplication::instance()) kern.emplace(anzahl, argumente.data());

    ParserTexte texte;
    QCoreApplication::installTranslator(&texte);
    QStringList liste;
    for (int i = 0; i < anzahl; ++i) liste << QString::fromLocal8Bit(argumente[i]);

    Optionen optionen;
    QCommandLineParser parser;
    optionen_anmelden(parser, optionen);
    Startauftrag auftrag;
    QString fehlertext = parser.parse(liste) ? auftrag_fuellen(parser, optionen, auftrag, aus)
                                             : parser.errorText();
    QCoreApplication::removeTranslator(&texte);
    if (!fehlertext.isEmpty()) {
        fehler << "spektron: " << fehlertext.toStdString() << " (spektron --help zeigt die Optionen)\n";
        auftrag = Startauftrag{};
        auftrag.fenster_oeffnen = false;
        auftrag.exit_status = exit_falscher_aufruf;
    }
    aus.flush();
    return auftrag;
}
