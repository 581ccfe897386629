#include "image_canvas.h"

#include <QFontMetrics>
#include <QLineF>
#include <algorithm>
#include <cmath>

namespace {
QColor qcolor(Farbe c) { return QColor(c.r, c.g, c.b); }
}  // namespace

QFont ImageCanvas::window_font() {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

ImageCanvas::ImageCanvas(int width, int height, qreal device_pixel_ratio) : font_(window_font()) {
    font_ascent_ = QFontMetrics(font_).ascent();
    resize(width, height, device_pixel_ratio);
}

ImageCanvas::~ImageCanvas() {
    if (painter_.isActive()) painter_.end();
}

void ImageCanvas::resize(int width, int height, qreal device_pixel_ratio) {
    if (painter_.isActive()) painter_.end();
    polyline_.clear();
    spalte_ = Spalte{};
    image_ = QImage(qRound(width * device_pixel_ratio), qRound(height * device_pixel_ratio), QImage::Format_RGB32);
    image_.setDevicePixelRatio(device_pixel_ratio);
    image_.fill(Qt::white);
}

QPainter& ImageCanvas::painter() {
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
        painter_.setFont(font_);
    }
    return painter_;
}

QPen ImageCanvas::pen() const {
    QPen p(qcolor(pen_color_));
    if (pen_width_ <= 1) {
        p.setWidth(0);  // cosmetic one-pixel line; a flat cap leaves the end point unpainted
        p.setCapStyle(Qt::FlatCap);
    } else {
        p.setWidth(pen_width_);
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
    }
    return p;
}

// On a scaled screen a one-pixel line covers whole logical pixels (ratio x ratio device pixels
// each), from its start up to but not including its end, as it would unscaled: each segment is
// drawn pixel-centred, one pixel wide, with square ends that stop at its last pixel.
void ImageCanvas::duenne_linien_skaliert(QPainter& p) {
    const QColor farbe = qcolor(pen_color_);
    p.setPen(QPen(farbe, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QList<QLineF> linien;
    const QPointF mitte(0.5, 0.5);
    for (qsizetype i = 0; i + 1 < polyline_.size(); ++i) {
        const QPointF a = polyline_[i], b = polyline_[i + 1];
        const QPointF d = b - a;
        const qreal schritte = std::max(std::abs(d.x()), std::abs(d.y()));
        if (schritte == 0) continue;
        const QPointF letzter = b - d / schritte;  // the last pixel of the segment
        if (letzter == a)
            p.fillRect(QRectF(a, QSizeF(1, 1)), farbe);
        else
            linien << QLineF(a + mitte, letzter + mitte);
    }
    p.drawLines(linien);
}

namespace {
// Appends q to the polyline kept in `aus`, dropping a repeated point and a last point that lies on
// the straight way from the one before it to q: the wide stroke covers the same area without them.
void anhaengen(QPolygon& aus, QPoint q) {
    while (!aus.isEmpty()) {
        const QPoint b = aus.last();
        if (b == q) return;
        if (aus.size() < 2) break;
        const QPoint a = aus[aus.size() - 2];
        const QPoint ab = b - a, bq = q - b;
        const bool gerade = qint64(ab.x()) * bq.y() == qint64(ab.y()) * bq.x();
        const bool weiter = qint64(ab.x()) * bq.x() + qint64(ab.y()) * bq.y() > 0;
        if (!(gerade && weiter)) break;
        aus.removeLast();
    }
    aus << q;
}
}  // namespace

// A wide pen paints the union of discs along the way, so a run of points in one pixel column covers
// the same pixels as its first point, its highest, its lowest and its last one, the extremes in the
// order the curve reaches them; about fifteen samples of the time curve fall into each column.
void ImageCanvas::Spalte::beginnen(QPoint q) {
    offen = true;
    erster = oben = unten = letzter = q;
    oben_zuerst = true;
}

void ImageCanvas::Spalte::dazu(QPoint q) {
    if (q.y() < oben.y()) oben = q, oben_zuerst = false;  // reached after the lowest so far
    if (q.y() > unten.y()) unten = q, oben_zuerst = true;
    letzter = q;
}

void ImageCanvas::Spalte::abschliessen(QPolygon& aus) {
    if (!offen) return;
    anhaengen(aus, erster);
    anhaengen(aus, oben_zuerst ? oben : unten);
    anhaengen(aus, oben_zuerst ? unten : oben);
    anhaengen(aus, letzter);
    offen = false;
}

// A one-pixel line along a pixel row or column: the line stroker paints it from its smaller
// coordinate up to the pixel before its larger one, whichever way it runs. As a filled band the same
// pixels are painted without the stroker's work per pixel (the grid lines of the spectrum diagrams
// are 310 pixels long). False for any other line.
bool ImageCanvas::achsenparallel_fuellen(QPainter& p, QPoint a, QPoint b) {
    QRect band;
    if (a.x() == b.x() && a.y() != b.y())
        band = QRect(a.x(), std::min(a.y(), b.y()), 1, std::abs(b.y() - a.y()));
    else if (a.y() == b.y() && a.x() != b.x())
        band = QRect(std::min(a.x(), b.x()), a.y(), std::abs(b.x() - a.x()), 1);
    else
        return false;
    p.fillRect(band, qcolor(pen_color_));
    return true;
}

void ImageCanvas::flush_polyline() {
    spalte_.abschliessen(polyline_);
    if (polyline_.size() < 2) {
        polyline_.clear();
        return;
    }
    QPainter& p = painter();
    if (pen_width_ <= 1 && image_.devicePixelRatio() != 1.0) {
        duenne_linien_skaliert(p);
    } else if (pen_width_ <= 1 && polyline_.size() == 2 && achsenparallel_fuellen(p, polyline_[0], polyline_[1])) {
        // done: a grid line, tick or axis as a one-pixel band
    } else {
        p.setPen(pen());
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(polyline_);
    }
    polyline_.clear();
}

void ImageCanvas::set_pen_color(Farbe c) {
    if (c == pen_color_) return;
    flush_polyline();
    pen_color_ = c;
}

void ImageCanvas::set_pen_width(int w) {
    if (w == pen_width_) return;
    flush_polyline();
    pen_width_ = w;
}

void ImageCanvas::set_brush_solid(Farbe c) {
    brush_solid_ = true;
    brush_color_ = c;
}

void ImageCanvas::set_brush_clear() { brush_solid_ = false; }

void ImageCanvas::set_font_color(Farbe c) { font_color_ = c; }

// The outline as four one-pixel bands, so it covers whole logical pixels at any pixel ratio.
void ImageCanvas::rectangle(int x1, int y1, int x2, int y2) {
    flush_polyline();
    QPainter& p = painter();
    const QRect r(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    if (r.isEmpty()) return;
    if (brush_solid_) p.fillRect(r, qcolor(brush_color_));
    const QColor rand = qcolor(pen_color_);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), rand);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), rand);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), rand);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), rand);
}

void ImageCanvas::move_to(int x, int y) {
    flush_polyline();
    current_ = QPoint(x, y);
}

void ImageCanvas::line_to(int x, int y) {
    const QPoint q(x, y);
    if (pen_width_ <= 1) {
        if (polyline_.isEmpty()) polyline_ << current_;
        polyline_ << q;
    } else {
        // A wide polyline is thinned while it is collected, a pixel column at a time.
        if (!spalte_.offen) spalte_.beginnen(current_);
        if (q.x() != spalte_.erster.x()) {
            spalte_.abschliessen(polyline_);
            spalte_.beginnen(q);
        } else {
            spalte_.dazu(q);
        }
    }
    current_ = q;
}

// Most texts of a picture are the same at every redraw; each is laid out once and kept. The numbers
// in labels change with the state, so the store is emptied when it grows large.
void ImageCanvas::text_out(int x, int y, const std::string& text) {
    flush_polyline();
    QPainter& p = painter();
    p.setPen(qcolor(font_color_));
    auto it = texte_.find(text);
    if (it == texte_.end()) {
        if (texte_.size() >= 400) texte_.clear();
        QStaticText gesetzt(QString::fromStdString(text));
        gesetzt.setTextFormat(Qt::PlainText);
        gesetzt.prepare(QTransform(), font_);
        it = texte_.emplace(text, std::move(gesetzt)).first;
    }
    p.drawStaticText(x, y, it->second);
}

void ImageCanvas::repaint_now() {
    flush_polyline();
    if (on_repaint_) on_repaint_();
}

void ImageCanvas::finish() {
    flush_polyline();
    if (painter_.isActive()) painter_.end();
    if (on_repaint_) on_repaint_();
}

const QImage& ImageCanvas::image() {
    flush_polyline();
    return image_;
}
