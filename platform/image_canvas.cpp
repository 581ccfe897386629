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

void ImageCanvas::flush_polyline() {
    if (polyline_.size() < 2) {
        polyline_.clear();
        return;
    }
    QPainter& p = painter();
    if (pen_width_ <= 1 && image_.devicePixelRatio() != 1.0) {
        duenne_linien_skaliert(p);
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
    if (polyline_.isEmpty()) polyline_ << current_;
    current_ = QPoint(x, y);
    polyline_ << current_;
}

void ImageCanvas::text_out(int x, int y, const std::string& text) {
    flush_polyline();
    QPainter& p = painter();
    p.setPen(qcolor(font_color_));
    p.drawText(x, y + font_ascent_, QString::fromStdString(text));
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
