// Files from the window: what is not a file is refused at once with its box, a name that is not UTF-8
// is opened by its bytes (from a drop and from a dialog's text), the real save dialog completes names
// with points by the kind chosen, and the toolkit's own dialogs speak the program's German.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <functional>

#include "beispiel.h"
#include "datei.h"
#include "qt_uebersetzung.h"
#include "texte.h"
#include "test_form1_hilfen.h"

namespace {
class Form1Dateien : public Form1Test {
protected:
    std::string roh(const char* name) const { return QFile::encodeName(ordner.path()).toStdString() + "/" + name; }
    void anlegen(const std::string& pfad, const std::string& inhalt) {
        FILE* f = std::fopen(pfad.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(inhalt.data(), 1, inhalt.size(), f);
        std::fclose(f);
    }
    static std::string lesen_roh(const std::string& pfad) {
        std::string aus;
        if (FILE* f = std::fopen(pfad.c_str(), "rb")) {
            for (int ch; (ch = std::fgetc(f)) != EOF;) aus += static_cast<char>(ch);
            std::fclose(f);
        }
        return aus;
    }
    static Einstellungen anders() {
        Einstellungen z;
        z.impulse[0].impulsform = Impulsform::dreieck;
        z.wmax_faktor = 7;
        return z;
    }
};

// Refused at once, with one box, the settings as they were: a pipe without a writer would otherwise
// hold the window for ever.
TEST_F(Form1Dateien, KeineDateiWirdAbgelehnt) {
    TForm1& f = starten();
    const std::string pipe = roh("pipe.spektron"), gross = roh("gross.spektron"), sock = roh("sock.spektron");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    ASSERT_EQ(truncate((anlegen(gross, ""), gross).c_str(), 70000), 0);
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::snprintf(adresse.sun_path, sizeof adresse.sun_path, "%s", sock.c_str());
    ASSERT_EQ(bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
    const struct {
        std::string pfad, grund;
    } faelle[] = {
        {pipe, "Die Datei lässt sich nicht lesen: Das ist keine Datei, sondern eine benannte Pipe (FIFO)."},
        {"/dev/null", "Die Datei lässt sich nicht lesen: Das ist keine Datei, sondern ein Gerät."},
        {sock, "Die Datei lässt sich nicht lesen: Das ist keine Datei, sondern ein Socket."},
        {gross, "Die Datei ist mit 70000 Bytes zu groß; ein Beispiel hat höchstens 65536 Bytes."},
    };
    const Einstellungen vorher = einst();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        boxen.boxen.clear();
        const int r = redraws();
        EXPECT_FALSE(f.beispiel_datei_oeffnen(QFile::decodeName(QByteArray::fromStdString(fall.pfad))));
        ASSERT_EQ(boxen.boxen.size(), 1u);
        EXPECT_EQ(boxen.boxen[0].art, BoxKind::error);
        EXPECT_EQ(boxen.boxen[0].text, "Das Beispiel „" + fall.pfad + "“ lässt sich nicht öffnen.\n" + fall.grund);
        EXPECT_TRUE(einst() == vorher);
        EXPECT_EQ(redraws(), r);
    }
    ::close(s);
}

// Saving onto a pipe, or as a read-only file: refused with its box, the pipe a pipe, the file as it was.
TEST_F(Form1Dateien, SpeichernNurAufDateien) {
    starten();
    const std::string pipe = roh("pipe.svg"), alt = roh("alt.spektron");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    anlegen(alt, "alt");
    ASSERT_EQ(chmod(alt.c_str(), 0444), 0);
    const struct {
        const char* menue;
        std::string pfad, grund;
    } faelle[] = {
        {"Bild speichern …", pipe, "Unter diesem Namen steht eine benannte Pipe (FIFO), keine Datei."},
        {"Beispiel speichern …", alt, "Die Datei ist schreibgeschützt."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        boxen.boxen.clear();
        wahl.antwort = QFile::decodeName(QByteArray::fromStdString(fall.pfad));
        menue_waehlen(QPoint(600, 120), fall.menue);
        ASSERT_EQ(boxen.boxen.size(), 1u);
        EXPECT_EQ(boxen.boxen[0].text, "Die Datei „" + fall.pfad + "“ lässt sich nicht speichern.\n" + fall.grund +
                                           "\nEine schon vorhandene Datei dieses Namens bleibt unverändert.");
    }
    struct stat st;
    ASSERT_EQ(lstat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(lesen_roh(alt), "alt");
    chmod(alt.c_str(), 0644);
}

// A picture or sheet that came to no bytes is not written: the file of that name stays, the message
// says nothing was made.
TEST_F(Form1Dateien, NichtsErzeugtWirdNichtGeschrieben) {
    const std::string alt = roh("alt.png");
    anlegen(alt, "alt");
    const auto grund = erzeugtes_schreiben(alt, {}, Sprache::de);
    ASSERT_TRUE(grund);
    EXPECT_EQ(*grund, nicht_gespeichert_text(alt, text(Text::bild_nicht_erzeugt, Sprache::de), Sprache::de));
    EXPECT_EQ(lesen_roh(alt), "alt");
    EXPECT_FALSE(erzeugtes_schreiben(alt, "neu", Sprache::de));
    EXPECT_EQ(lesen_roh(alt), "neu");
}

// The toolkit shows "\xE4" as U+FFFD: a dialog's answer is looked up in its folder, a drop's address
// carries the bytes themselves.
TEST_F(Form1Dateien, NameOhneUtf8) {
    TForm1& f = starten();
    const std::string name = roh("\xE4rger.spektron");
    anlegen(name, beispiel_schreiben(anders()));
    const QString gezeigt = QFile::decodeName(QByteArray::fromStdString(name));
    ASSERT_TRUE(gezeigt.contains(QChar(0xFFFD)));
    ASSERT_FALSE(QFile::exists(gezeigt)) << "the text alone does not find the file";
    EXPECT_TRUE(f.beispiel_datei_oeffnen(gezeigt));
    EXPECT_TRUE(einst() == anders());
    EXPECT_TRUE(boxen.boxen.empty()) << boxen.boxen[0].text;

    Einstellungen z = anders();
    z.zeitfunktion = Zeitfunktion::u2;
    anlegen(name, beispiel_schreiben(z));
    QMimeData daten;
    daten.setUrls({QUrl(QStringLiteral("file://") +
                        QString::fromLatin1(QByteArray::fromStdString(name).toPercentEncoding("/")))});
    QDragEnterEvent hinein(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &hinein);
    EXPECT_TRUE(hinein.isAccepted());
    QDropEvent fallen(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &fallen);
    QCoreApplication::processEvents();
    EXPECT_TRUE(einst() == z);
    EXPECT_TRUE(boxen.boxen.empty()) << boxen.boxen[0].text;
    ::unlink(name.c_str());  // the toolkit's own removal of the folder would not find it
}

// Runs `tun` on the real save dialog once it is up, then lets the test go on.
void im_dialog(const std::function<void(QFileDialog*)>& tun) {
    auto* warten = new QTimer;
    QObject::connect(warten, &QTimer::timeout, [warten, tun] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        warten->stop();
        warten->deleteLater();
        tun(d);
    });
    warten->start(5);
}

TEST_F(Form1Dateien, DerEchteDialogErgaenztDieEndungUndSprichtDeutsch) {
    QTranslator qt_texte;
    ASSERT_TRUE(qt_uebersetzung_laden(qt_texte, Sprache::de)) << "qt6-translations-l10n is not installed";
    QApplication::installTranslator(&qt_texte);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
    QTranslator englisch;
    EXPECT_FALSE(qt_uebersetzung_laden(englisch, Sprache::en)) << "the toolkit's texts are English already";

    // The window with its own dialogs.
    form_ = std::make_unique<TForm1>(boxen, bildschirm);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    const struct {
        const char* menue;
        const char* filter;  // the kind chosen; empty: the one offered
        const char* getippt;
        const char* gespeichert;
    } faelle[] = {
        {"Beispiel speichern …", "", "Übung 1.2", "Übung 1.2.spektron"},
        {"Bild speichern …", "PNG-Bild (*.png)", "Folie 1.2", "Folie 1.2.png"},
        {"Bild speichern …", "SVG-Bild (*.svg)", "Folie 1.3", "Folie 1.3.svg"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        QStringList knoepfe;
        im_dialog([&](QFileDialog* d) {
            for (QPushButton* k : d->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
                knoepfe << k->text().remove(QLatin1Char('&'));
            d->setDirectory(ordner.path());
            if (*fall.filter) d->selectNameFilter(QString::fromUtf8(fall.filter));
            QLineEdit* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(QString::fromUtf8(fall.getippt));
            QTest::keyClick(name, Qt::Key_Return);
        });
        menue_waehlen(QPoint(600, 120), fall.menue);
        EXPECT_TRUE(QFile::exists(pfad(fall.gespeichert))) << QDir(ordner.path()).entryList().join(' ').toStdString();
        EXPECT_TRUE(knoepfe.contains(QStringLiteral("Abbrechen"))) << knoepfe.join(' ').toStdString();
        EXPECT_TRUE(knoepfe.contains(QStringLiteral("Speichern"))) << knoepfe.join(' ').toStdString();
    }
    EXPECT_TRUE(boxen.boxen.empty()) << boxen.boxen[0].text;
    QApplication::removeTranslator(&qt_texte);
}
}  // namespace
