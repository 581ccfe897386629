// The desktop's painter on a state of the table below: prints the recorded operations as JSON
// (the form the page paints from) and writes what the desktop's image canvas paints of them at the
// given ratio as a binary PPM, leaving out the texts (shaped by each face's own font engine) and the
// one-pixel lines (checked by their rule on their own). The page's painter must give the same pixels.
//   web_bild_dump <case> <out.ppm> [ratio]      web_bild_dump --liste
//   web_bild_dump --angaben   (what the page paints by: the kinds of operation, the font's facts)
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "angaben_json.h"
#include "farben.h"
#include "image_canvas.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "zeichnung_flach.h"

namespace {
void zwei_glocken(Einstellungen& z) {
    z.impulsform1 = z.impulsform2 = FORM_COS2;
    z.T1 = z.T2 = 10;
    z.dT1 = -1, z.dT2 = 1;
    z.zeitfunktion = 2;
    z.wmin_faktor = -5, z.wmax_faktor = 10;
}

struct Fall {
    const char* name;
    void (*setzen)(Einstellungen&);
};

const Fall FAELLE[] = {
    {"start", [](Einstellungen&) {}},
    {"glocken", zwei_glocken},
    {"glocken_db", [](Einstellungen& z) { zwei_glocken(z), z.darstellung = 1; }},
    {"glocken_re_im", [](Einstellungen& z) { zwei_glocken(z), z.darstellung = 2; }},
    {"spitzen", [](Einstellungen& z) { z.einfluss1 = 1, z.zeitfunktion = 2, z.T2 = 0.3L; }},
    {"dreieck_glocke_abgeleitet", [](Einstellungen& z) {
         z.impulsform1 = FORM_DREIECK, z.einfluss1 = 1, z.impulsform2 = FORM_COS2, z.einfluss2 = 1;
         z.zeitfunktion = 2, z.darstellung = 2, z.dT2 = 0.4L;
     }},
    {"schmal_und_breit", [](Einstellungen& z) {
         z.impulsform1 = FORM_DREIECK, z.T1 = 1e-5L, z.dT1 = -50, z.T2 = 10, z.dT2 = 50, z.U2abs = 100;
         z.zeitfunktion = 1, z.wmin_faktor = 0, z.wmax_faktor = 10;
     }},
    {"steil_schwarz", [](Einstellungen& z) {
         z.impulsform2 = FORM_DREIECK, z.T2 = 0.01L, z.zeitfunktion = 1, z.weiss_hintergrund = false;
     }},
    {"glocke_schwarzweiss", [](Einstellungen& z) {
         z.impulsform1 = FORM_COS2, z.T1 = 3, z.dT1 = 1.3L, z.farbig = false, z.darstellung = 1;
     }},
};
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--liste") == 0) {
        for (const Fall& f : FAELLE) std::printf("%s\n", f.name);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--angaben") == 0) {
        std::printf("%s\n", angaben_json().c_str());
        return 0;
    }
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <case> <out.ppm> [ratio] | --liste\n", argv[0]);
        return 2;
    }
    const Fall* fall = nullptr;
    for (const Fall& f : FAELLE)
        if (std::strcmp(f.name, argv[1]) == 0) fall = &f;
    if (!fall) {
        std::fprintf(stderr, "unknown case %s\n", argv[1]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Einstellungen e;
    fall->setzen(e);
    RecordingCanvas aufnahme;
    neu_zeichnen(e, aufnahme);

    std::vector<RecordingCanvas::Op> ohne_texte;
    for (const auto& op : aufnahme.ops())
        if (op.kind != RecordingCanvas::Kind::text &&
            !(op.kind == RecordingCanvas::Kind::line_to && op.pen_width <= 1))
            ohne_texte.push_back(op);
    const double verhaeltnis = argc == 4 ? std::atof(argv[3]) : 1.0;
    ImageCanvas bild(1024, 740, verhaeltnis);
    RecordingCanvas::replay(ohne_texte, bild);
    bild.finish();
    const QImage img = bild.image().convertToFormat(QImage::Format_RGB888);
    std::FILE* f = std::fopen(argv[2], "wb");
    if (!f) return 1;
    std::fprintf(f, "P6\n%d %d\n255\n", img.width(), img.height());
    for (int y = 0; y < img.height(); ++y) std::fwrite(img.constScanLine(y), 1, static_cast<size_t>(img.width()) * 3, f);
    std::fclose(f);
    std::printf("%s\n", als_json(flach(aufnahme.ops())).c_str());
    return 0;
}
