#include "image_canvas.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

#include "schrift.h"

namespace {
QColor qcolor(Farbe c) { return QColor(c.r, c.g, c.b); }
}  // namespace

QFont ImageCanvas::window_font() {
    QFont f(QString::fromUtf8(FENSTERSCHRIFT.familie));
    f.setPixelSize(FENSTERSCHRIFT.pixel);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

ImageCanvas::ImageCanvas(int width, int height, qreal device_pixel_ratio) : font_(window_font()) {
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

// The pen of a wide line: the union of discs along the way, the ends included.
QPen ImageCanvas::breiter_stift() const {
    QPen p(qcolor(pen_color_));
    p.setWidth(pen_width_);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// A one-pixel line covers whole logical pixels (ratio x ratio device pixels each on a scaled screen):
// pixel i = 0 .. n-1 of a line from a to b with n = max(|dx|, |dy|) steps lies at a + i · (b - a) / n,
// each coordinate rounded to the nearest integer, halves away from zero, so the first point is painted
// and the last is not, whichever way the line runs. Pixels that follow each other in one row or column
// are filled as one band (the grid lines of the spectrum diagrams are 310 pixels long).
void ImageCanvas::duenne_strecke(QPainter& p, QPoint a, QPoint b, const QColor& farbe) {
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    const int n = std::max(std::abs(dx), std::abs(dy));
    if (n == 0) return;
    if (dy == 0) {
        p.fillRect(dx > 0 ? QRect(a.x(), a.y(), dx, 1) : QRect(b.x() + 1, a.y(), -dx, 1), farbe);
        return;
    }
    if (dx == 0) {
        p.fillRect(dy > 0 ? QRect(a.x(), a.y(), 1, dy) : QRect(a.x(), b.y() + 1, 1, -dy), farbe);
        return;
    }
    // Integer rounding of i · d / n, halves away from zero (the division truncates towards zero).
    const auto versatz = [n](int i, int d) {
        return static_cast<int>((2LL * i * d + (d > 0 ? n : -n)) / (2LL * n));
    };
    const auto fuellen = [&](QPoint u, QPoint v) {
        p.fillRect(QRect(QPoint(std::min(u.x(), v.x()), std::min(u.y(), v.y())),
                         QPoint(std::max(u.x(), v.x()), std::max(u.y(), v.y()))),
                   farbe);
    };
    QPoint lauf_anfang = a, lauf_ende = a;
    for (int i = 1; i < n; ++i) {
        const QPoint q(a.x() + versatz(i, dx), a.y() + versatz(i, dy));
        if (q.x() == lauf_anfang.x() || q.y() == lauf_anfang.y()) {
            lauf_ende = q;
            continue;
        }
        fuellen(lauf_anfang, lauf_ende);
        lauf_anfang = lauf_ende = q;
    }
    fuellen(lauf_anfang, lauf_ende);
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

void ImageCanvas::flush_polyline() {
    spalte_.abschliessen(polyline_);
    if (polyline_.size() < 2) {
        polyline_.clear();
        return;
    }
    QPainter& p = painter();
    if (pen_width_ <= 1) {
        const QColor farbe = qcolor(pen_color_);
        for (qsizetype i = 0; i + 1 < polyline_.size(); ++i) duenne_strecke(p, polyline_[i], polyline_[i + 1], farbe);
    } else {
        p.setPen(breiter_stift());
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

void ImageCanvas::repaint_now() { flush_polyline(); }

void ImageCanvas::finish() {
    flush_polyline();
    if (painter_.isActive()) painter_.end();
}

const QImage& ImageCanvas::image() {
    flush_polyline();
    return image_;
}
