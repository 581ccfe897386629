/*
 * Produces a printable worksheet as two A4 landscape PDFs, one with the tasks and one with their
 * solutions, a page per task in each. The sheet's content comes ready from aufgabenblatt; the code
 * here lays it out, with one painter running through all pages of a PDF. Both PDFs are finished in
 * memory before anything is written to disk. The files then go out in a fixed order, and the first
 * failure ends the run with a message on stderr and the result 1.
 */
#include "blatt_befehl.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "aufgabenblatt.h"
#include "beispiel.h"
#include "bild_export.h"
#include "datei.h"
#include "image_canvas.h"
#include "steuerung.h"
#include "texte.h"

namespace {
constexpr int PIXEL_JE_ZOLL = 96;  // the painter's unit is the window's pixel
constexpr qreal RAND = 32;         // around the page's texts
constexpr qreal SPALTE_ABSTAND = 24;  // between the picture and the texts beside it

QString qtext(const std::string& s) { return QString::fromStdString(s); }
QString qtext(Text t, Sprache s) { return QString::fromUtf8(text(t, s).data()); }

// Line breaks become blanks so that the message stays one line on stderr. The 1 is passed on as
// the result of aufgabenblatt_schreiben.
int fehlschlag(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    std::fprintf(stderr, "spektron: %s\n", text.c_str());
    return 1;
}

// One block of the text column: a heading in bold (may be empty) and its text.
struct Absatz {
    QString ueberschrift, text;
};

// A page: the sheet's title line, the picture on the left, the blocks on the right, the page number.
// Blocks that do not fit the column go on under the picture, across the whole page.
class Seiten {
public:
    // The painter starts on the writer here and ends when this object is destroyed, so the writer
    // must outlive it, and the PDF is complete only after that.
    Seiten(QPdfWriter& pdf, Sprache sp) : pdf_(pdf), p_(&pdf), sprache_(sp) {
        schrift_ = ImageCanvas::window_font();
        schrift_.setPixelSize(13);
        fett_ = schrift_;
        fett_.setBold(true);
        titel_ = fett_;
        titel_.setPixelSize(16);
    }

    void seite(const QString& titel, int nummer, int seiten, const std::function<void(Canvas&)>& bild,
               const std::vector<Absatz>& absaetze) {
        // The writer already stands on its first page once painting begins; a new page before the
        // first task would leave a blank sheet in front.
        if (!erste_) pdf_.newPage();
        erste_ = false;
        const QRectF flaeche(0, 0, pdf_.width(), pdf_.height());
        p_.setPen(Qt::black);
        p_.setFont(titel_);
        p_.drawText(QRectF(RAND, RAND / 2, flaeche.width() - 2 * RAND, BLATT_BILD_Y - RAND / 2),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, titel);
        p_.setFont(schrift_);
        p_.drawText(QRectF(RAND, flaeche.height() - RAND, flaeche.width() - 2 * RAND, RAND / 2),
                    Qt::AlignRight | Qt::AlignVCenter,
                    qtext(text_mit(Text::blatt_seite, sprache_, {std::to_string(nummer), std::to_string(seiten)})));

        // pdf_bild_malen draws at the painter's origin, so the origin is moved to the picture's
        // place and put back afterwards for the texts, which use page coordinates.
        p_.save();
        p_.translate(BLATT_BILD_X, BLATT_BILD_Y);
        pdf_bild_malen(p_, bild);
        p_.restore();

        // Points to pixels, 96 for every 72: 300 points are 400 pixels. Taken from bild_seite, the
        // size rounded to whole points, because the picture is stretched to exactly that.
        const QSizeF bild_groesse = bild_seite().sizePoints() * PIXEL_JE_ZOLL / 72.0;
        const qreal links = BLATT_BILD_X + bild_groesse.width() + SPALTE_ABSTAND;
        QRectF spalte(links, BLATT_BILD_Y, flaeche.width() - RAND - links, flaeche.height() - RAND - BLATT_BILD_Y);
        const qreal unter_bild = BLATT_BILD_Y + bild_groesse.height() + SPALTE_ABSTAND;
        for (const Absatz& a : absaetze) {
            // A left edge beyond RAND means the column is still the one beside the picture, so the
            // move happens at most once a page. The new area starts below the picture or below the
            // texts already written, whichever is lower: with the picture's end at 500 and the
            // texts' end at 540, it starts at 540.
            if (!passt(a, spalte) && spalte.left() > RAND) {
                // On under the picture, across the page.
                spalte = QRectF(RAND, std::max(unter_bild, spalte.top()), flaeche.width() - 2 * RAND,
                                flaeche.height() - RAND - std::max(unter_bild, spalte.top()));
            }
            // setTop leaves the bottom edge where it is, so the column's height is then the room
            // left for the next block.
            spalte.setTop(schreiben(a, spalte));
        }
    }

private:
    // Measured with the PDF's own metrics and the same word wrap as in schreiben, so that passt
    // judges what will be drawn. The height of 1e6 stands for no limit. An empty text takes no
    // room, not even a line.
    qreal hoehe(const QFont& f, const QString& t, qreal breite) const {
        if (t.isEmpty()) return 0;
        return QFontMetricsF(f, &pdf_).boundingRect(QRectF(0, 0, breite, 1e6), Qt::TextWordWrap, t).height();
    }
    bool passt(const Absatz& a, const QRectF& r) const {
        return hoehe(fett_, a.ueberschrift, r.width()) + hoehe(schrift_, a.text, r.width()) <= r.height();
    }
    // Writes the block at the top of r; answers where the next one begins.
    qreal schreiben(const Absatz& a, const QRectF& r) {
        qreal y = r.top();
        for (const auto& [f, t] : {std::pair{&fett_, a.ueberschrift}, std::pair{&schrift_, a.text}}) {
            if (t.isEmpty()) continue;
            p_.setFont(*f);
            const qreal h = hoehe(*f, t, r.width());
            p_.drawText(QRectF(r.left(), y, r.width(), h), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, t);
            y += h;
        }
        // 10 pixels of space after the block; passt leaves them out, as the last block needs none.
        // A heading of 16 and a text of 32 from 100 on give 158.
        return y + 10;
    }

    QPdfWriter& pdf_;
    QPainter p_;
    Sprache sprache_;
    QFont schrift_, fett_, titel_;
    bool erste_ = true;
};

// A PDF file of one page per task, each drawn by `seite`.
QByteArray pdf(const QString& titel, Sprache sp, int anzahl, const std::function<void(Seiten&, int)>& seite) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    // Must match the layout's unit: positions, font sizes and pdf_bild_malen all count in pixels
    // of 96 to the inch.
    pdf.setResolution(PIXEL_JE_ZOLL);
    pdf.setCreator(QStringLiteral("SPEKTRON"));
    pdf.setTitle(titel);
    // No page margins, so the painter's origin is the paper's corner; Seiten keeps its own
    // distance with RAND.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    {
        // The inner block ends the painter, which completes the PDF, before the buffer is closed
        // and its bytes are returned.
        Seiten seiten(pdf, sp);
        for (int i = 0; i < anzahl; ++i) seite(seiten, i);
    }
    puffer.close();
    return daten;
}

QString wahlen_text(const std::vector<std::string>& wahlen) {
    QStringList zeilen;
    for (const std::string& w : wahlen) zeilen << qtext(w);
    return zeilen.join(QLatin1Char('\n'));
}
}  // namespace

int aufgabenblatt_schreiben(const Blattauftrag& auftrag, Sprache sp, std::string_view trenner_der_umgebung) {
    const Schreibweise sw = Steuerung(sp, trenner_der_umgebung).schreibweise();
    const Aufgabenblatt blatt = aufgabenblatt(auftrag.stufe, auftrag.startwert, auftrag.anzahl, sw);
    const int n = static_cast<int>(blatt.aufgaben.size());

    const QByteArray aufgaben = pdf(qtext(blatt.titel), sp, n, [&](Seiten& s, int i) {
        const Blattaufgabe& a = blatt.aufgaben[static_cast<std::size_t>(i)];
        std::vector<Absatz> absaetze{{qtext(a.ueberschrift), qtext(a.text)}};
        if (!a.wahlen.empty()) absaetze.push_back({{}, wahlen_text(a.wahlen)});
        // The sheet's general note appears once, after the first task's texts.
        if (i == 0) absaetze.push_back({{}, qtext(blatt.hinweis)});
        s.seite(qtext(blatt.titel), i + 1, n, [&](Canvas& c) { bild_zeichnen(a.bild, c, sw); }, absaetze);
    });
    const QByteArray loesungen = pdf(qtext(blatt.loesungen_titel), sp, n, [&](Seiten& s, int i) {
        const Blattaufgabe& a = blatt.aufgaben[static_cast<std::size_t>(i)];
        std::vector<Absatz> absaetze{
            {qtext(a.loesung_ueberschrift), qtext(a.ueberschrift)},
            {qtext(Text::blatt_werte, sp), qtext(a.loesung_werte)},
            {qtext(Text::blatt_einstellungen, sp), qtext(a.loesung_einstellungen)},
            {qtext(Text::blatt_erklaerung, sp), qtext(a.loesung_erklaerung)},
        };
        // The example's file name is mentioned only when a folder for the examples was given,
        // since only then is that file written.
        if (!auftrag.beispiele.isEmpty())
            absaetze.push_back({{}, qtext(text_mit(Text::blatt_beispiel, sp, {a.beispiel_name}))});
        s.seite(qtext(blatt.loesungen_titel), i + 1, n, [&](Canvas& c) { bild_zeichnen(a.loesung_bild, c, sw); },
                absaetze);
    });

    // The solutions' examples first, then the two sheets: a sheet that names a file is written once the file is there.
    std::vector<std::pair<QString, QByteArray>> dateien;
    if (!auftrag.beispiele.isEmpty()) {
        // Creates missing parent folders too, and a folder that already exists is fine.
        QDir().mkpath(auftrag.beispiele);
        const QDir ordner(auftrag.beispiele);
        for (const Blattaufgabe& a : blatt.aufgaben)
            dateien.emplace_back(ordner.filePath(qtext(a.beispiel_name)), QByteArray::fromStdString(a.beispiel));
    }
    dateien.emplace_back(auftrag.aufgaben, aufgaben);
    dateien.emplace_back(auftrag.loesungen, loesungen);
    // Stops at the first file that cannot be written; those written before it stay.
    for (const auto& [pfad, daten] : dateien) {
        const std::string name = QFile::encodeName(pfad).toStdString();  // the bytes the system knows it by
        // The length is passed along because PDF data may contain zero bytes. A returned value is
        // the reason for a failure, none means written.
        if (auto grund = erzeugtes_schreiben(name, std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())), sp))
            return fehlschlag(std::move(*grund));
    }
    return 0;
}
