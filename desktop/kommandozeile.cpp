#include "kommandozeile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <cstring>
#include <optional>
#include <utility>
#include <ostream>
#include <vector>

#include "bildformate.h"
#include "texte.h"

namespace {

QString qtext(Text t, Sprache s) { return QString::fromUtf8(text(t, s).data()); }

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

// The program's own options, described in the language of the help.
struct Optionen {
    explicit Optionen(Sprache sp)
        : hilfe({"h", "help"}, qtext(Text::hilfe_hilfe, sp)),
          version({"v", "version"}, qtext(Text::hilfe_version, sp)),
          bild_export("export", QString::fromStdString(text_mit(Text::hilfe_export, sp, {bildendungen_text(sp)})),
                      qtext(Text::hilfe_bild, sp)),
          sprache("sprache", qtext(Text::hilfe_sprache, sp), qtext(Text::hilfe_sprache_wert, sp)),
          uebung("uebung", qtext(Text::hilfe_uebung, sp), qtext(Text::hilfe_uebung_wert, sp)),
          aufgabenblatt("aufgabenblatt", qtext(Text::hilfe_aufgabenblatt, sp), qtext(Text::hilfe_aufgaben_pdf, sp)),
          stufe("stufe", qtext(Text::hilfe_stufe, sp), qtext(Text::hilfe_zahl, sp)),
          anzahl("anzahl", qtext(Text::hilfe_anzahl, sp), qtext(Text::hilfe_zahl, sp)),
          startwert("startwert", qtext(Text::hilfe_startwert, sp), qtext(Text::hilfe_zahl, sp)),
          beispiele("beispiele", qtext(Text::hilfe_beispiele, sp), qtext(Text::hilfe_ordner, sp)) {}
    QCommandLineOption hilfe, version, bild_export, sprache;
    QCommandLineOption uebung, aufgabenblatt, stufe, anzahl, startwert, beispiele;
};

void optionen_anmelden(QCommandLineParser& parser, const Optionen& optionen, Sprache sp) {
    parser.setApplicationDescription(qtext(Text::hilfe_beschreibung, sp));
    // "-platform" is one option (as Qt reads it), not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(optionen.hilfe);
    parser.addOption(optionen.version);
    parser.addOption(optionen.bild_export);
    parser.addOption(optionen.sprache);
    for (const QCommandLineOption* o : {&optionen.uebung, &optionen.aufgabenblatt, &optionen.stufe, &optionen.anzahl,
                                        &optionen.startwert, &optionen.beispiele})
        parser.addOption(*o);
    parser.addPositionalArgument(qtext(Text::hilfe_beispiel_name, sp), qtext(Text::hilfe_beispiel, sp),
                                 qtext(Text::hilfe_beispiel_aufruf, sp));
    for (const QtOption& qt : qt_optionen) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.mit_wert) option.setValueName(qtext(Text::hilfe_wert, sp));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// --uebung, and the worksheet's --stufe, --anzahl, --startwert, --beispiele: the core reads the values
// (by the same rules as the page's link); the worksheet's own options only beside --aufgabenblatt.
QString uebung_fuellen(const QCommandLineParser& parser, const Optionen& optionen, Startauftrag& auftrag, Sprache sp) {
    const bool blatt = parser.isSet(optionen.aufgabenblatt);
    for (const QCommandLineOption* o : {&optionen.stufe, &optionen.anzahl, &optionen.startwert, &optionen.beispiele})
        if (parser.isSet(*o) && !blatt) return qtext(Text::aufruf_nur_mit_blatt, sp).arg(o->names().front());
    if (parser.isSet(optionen.uebung)) {
        const Uebungswahl_gelesen w = uebung_wert_lesen(parser.value(optionen.uebung).toStdString(), sp);
        if (!w.wahl) return QString::fromStdString(w.fehlertext);
        auftrag.uebung = w.wahl;
    }
    if (!blatt) return {};
    const auto zahl = [&](const QCommandLineOption& o, Zahl_gelesen (*lesen)(std::string_view, Sprache),
                          const auto& setzen) -> QString {
        if (!parser.isSet(o)) return {};
        const Zahl_gelesen z = lesen(parser.value(o).toStdString(), sp);
        if (!z.wert) return QString::fromStdString(z.fehlertext);
        setzen(*z.wert);
        return {};
    };
    QString f = zahl(optionen.stufe, stufe_lesen, [&](int w) { auftrag.blatt.stufe = w; });
    if (f.isEmpty()) f = zahl(optionen.anzahl, anzahl_lesen, [&](int w) { auftrag.anzahl = w; });
    if (f.isEmpty())
        f = zahl(optionen.startwert, startwert_lesen, [&](int w) { auftrag.blatt.startwert = static_cast<std::uint32_t>(w); });
    auftrag.beispiele = parser.value(optionen.beispiele).toStdString();
    return f;
}

// After a successful parse: what the options ask for. Returns the error text of a wrong call,
// or an empty text.
QString auftrag_fuellen(const QCommandLineParser& parser, const Optionen& optionen, Startauftrag& auftrag,
                        std::ostream& aus, Sprache sp) {
    QStringList argumente = parser.positionalArguments();
    // The worksheet's second file is the argument after it; it takes no example.
    const bool blatt = parser.isSet(optionen.aufgabenblatt);
    if (blatt && !parser.isSet(optionen.hilfe) && !parser.isSet(optionen.version)) {
        if (argumente.isEmpty()) return qtext(Text::aufruf_loesungen_fehlt, sp);
        auftrag.blatt_loesungen = argumente.takeFirst().toStdString();
    }
    if (argumente.size() > 1 || (blatt && !argumente.isEmpty()))
        return qtext(Text::aufruf_argument, sp).arg(argumente[blatt ? 0 : 1]);
    if (!argumente.isEmpty()) auftrag.beispiel = argumente.front().toStdString();
    if (const QString f = uebung_fuellen(parser, optionen, auftrag, sp); !f.isEmpty()) return f;
    if (parser.isSet(optionen.sprache)) {
        const QString sprache = parser.value(optionen.sprache);
        if (sprache != QLatin1String("de") && sprache != QLatin1String("en"))
            return qtext(Text::aufruf_sprache, sp).arg(sprache);
        auftrag.sprache = sprache.toStdString();
    }
    if (parser.isSet(optionen.hilfe)) {
        aus << parser.helpText().toStdString() << text(Text::hilfe_nachwort, sp);
        auftrag.fenster_oeffnen = false;
    } else if (parser.isSet(optionen.version)) {
        aus << "spektron " << programmversion() << '\n';
        auftrag.fenster_oeffnen = false;
    } else if (blatt) {
        auftrag.blatt_aufgaben = parser.value(optionen.aufgabenblatt).toStdString();
        for (const std::string* pdf : {&auftrag.blatt_aufgaben, &auftrag.blatt_loesungen})
            if (bildformat_fuer(*pdf) != Bildformat::pdf)
                return qtext(Text::aufruf_keine_pdf, sp).arg(QString::fromStdString(*pdf));
        auftrag.aufgabenblatt = true;
        auftrag.fenster_oeffnen = false;
    } else if (parser.isSet(optionen.bild_export)) {
        auftrag.export_ziel = parser.value(optionen.bild_export).toStdString();
        if (auftrag.export_ziel.empty())
            return QString::fromStdString(text_mit(Text::aufruf_export, sp, {bildendungen_text(sp)}));
        auftrag.exportieren = true;
        auftrag.fenster_oeffnen = false;
    }
    return {};
}

// The texts QCommandLineParser writes itself (usage line, headings, parse errors), in the words of
// the rest of the program.
class ParserTexte : public QTranslator {
public:
    explicit ParserTexte(Sprache sp) : sprache_(sp) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* kontext, const char* quelle, const char*, int) const override {
        static const std::pair<const char*, Text> texte[] = {
            {"Usage: %1", Text::parser_aufruf},
            {"[options]", Text::parser_optionen_kurz},
            {"Options:", Text::parser_optionen},
            {"Arguments:", Text::parser_argumente},
            {"Unknown option '%1'.", Text::parser_unbekannte_option},
            {"Unknown options: %1.", Text::parser_unbekannte_optionen},
            {"Missing value after '%1'.", Text::parser_fehlender_wert},
            {"Unexpected value after '%1'.", Text::parser_unerwarteter_wert},
        };
        if (std::strcmp(kontext, "QCommandLineParser") != 0) return {};
        for (const auto& [englisch, schluessel] : texte)
            if (std::strcmp(quelle, englisch) == 0) return qtext(schluessel, sprache_);
        return {};
    }

private:
    Sprache sprache_;
};

// The language of the call: --sprache when it names one, else the environment's. Read before the help
// and the error texts are written, with a parse of its own whose errors the real parse reports.
Sprache sprache_der_zeile(const QStringList& liste, Sprache umgebung) {
    const Optionen optionen(umgebung);
    QCommandLineParser parser;
    optionen_anmelden(parser, optionen, umgebung);
    parser.parse(liste);
    if (!parser.isSet(optionen.sprache)) return umgebung;
    const QString wert = parser.value(optionen.sprache);
    if (wert == QLatin1String("en")) return Sprache::en;
    if (wert == QLatin1String("de")) return Sprache::de;
    return umgebung;
}

// A file name exactly as the call spelt it: the parser hands out text, and a name that is not UTF-8
// would come back with U+FFFD in place of its odd bytes, naming another file. The argument is found
// again by its text (from the end: an example follows the options), alone or as "--export=<name>".
std::string wie_aufgerufen(const std::vector<char*>& argv, const QStringList& liste, const QString& wert) {
    for (qsizetype i = liste.size() - 1; i >= 1; --i)
        if (liste[i] == wert) return argv[static_cast<std::size_t>(i)];
    for (qsizetype i = liste.size() - 1; i >= 1; --i) {
        const qsizetype gleich = liste[i].indexOf(QLatin1Char('='));
        if (liste[i].startsWith(QLatin1Char('-')) && gleich > 0 && liste[i].mid(gleich + 1) == wert)
            return std::strchr(argv[static_cast<std::size_t>(i)], '=') + 1;
    }
    return wert.toStdString();
}

}  // namespace

std::string programmversion() {
    return SPEKTRON_VERSION;
}

Startauftrag kommandozeile_lesen(int argc, char** argv, std::ostream& aus, std::ostream& fehler, Sprache umgebung) {
    // The usage line names the program, not the path it was started by; argv itself stays untouched.
    static char programmname[] = "spektron";
    std::vector<char*> argumente(argv, argv + argc);
    if (argumente.empty()) argumente.push_back(programmname);
    argumente[0] = programmname;
    argumente.push_back(nullptr);
    int anzahl = static_cast<int>(argumente.size()) - 1;
    std::optional<QCoreApplication> kern;
    if (!QCoreApplication::instance()) kern.emplace(anzahl, argumente.data());

    QStringList liste;
    for (int i = 0; i < anzahl; ++i) liste << QString::fromLocal8Bit(argumente[i]);
    const Sprache sp = sprache_der_zeile(liste, umgebung);
    ParserTexte texte(sp);
    QCoreApplication::installTranslator(&texte);

    const Optionen optionen(sp);
    QCommandLineParser parser;
    optionen_anmelden(parser, optionen, sp);
    Startauftrag auftrag;
    QString fehlertext = parser.parse(liste) ? auftrag_fuellen(parser, optionen, auftrag, aus, sp)
                                             : parser.errorText();
    QCoreApplication::removeTranslator(&texte);
    if (!auftrag.beispiel.empty())
        auftrag.beispiel = wie_aufgerufen(argumente, liste, QString::fromStdString(auftrag.beispiel));
    if (!auftrag.export_ziel.empty())
        auftrag.export_ziel = wie_aufgerufen(argumente, liste, QString::fromStdString(auftrag.export_ziel));
    if (!fehlertext.isEmpty()) {
        fehler << "spektron: " << fehlertext.toStdString() << text(Text::aufruf_hinweis, sp) << "\n";
        auftrag = Startauftrag{};
        auftrag.fenster_oeffnen = false;
        auftrag.exit_status = exit_falscher_aufruf;
    }
    aus.flush();
    return auftrag;
}
