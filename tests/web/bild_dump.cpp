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
#include "bildzustaende.h"
#include "farben.h"
#include "image_canvas.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "zeichnung_flach.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--liste") == 0) {
        for (const Bildzustand& f : BILDZUSTAENDE) std::printf("%s\n", f.kennung);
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
    const Bildzustand* fall = nullptr;
    for (const Bildzustand& f : BILDZUSTAENDE)
        if (std::strcmp(f.kennung, argv[1]) == 0) fall = &f;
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
