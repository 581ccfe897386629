#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QStaticText>
#include <string>
#include <unordered_map>

#include "canvas.h"

// The canvas of the real window: paints an off-screen image of the client area, which the window
// shows in its paint event, so the picture survives every repaint and expose. Consecutive line_to
// calls with one pen are collected and painted as one polyline.
class ImageCanvas : public Canvas {
public:
    // width x height in logical pixels; the image holds device pixels at `device_pixel_ratio`.
    ImageCanvas(int width, int height, qreal device_pixel_ratio = 1.0);
    ~ImageCanvas() override;

    void set_pen_color(Farbe c) override;
    void set_pen_width(int w) override;
    void set_brush_solid(Farbe c) override;
    void set_brush_clear() override;
    void set_font_color(Farbe c) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void move_to(int x, int y) override;
    void line_to(int x, int y) override;
    void text_out(int x, int y, const std::string& text) override;
    void repaint_now() override;

    // Ends the painting of one picture; the image is complete afterwards.
    void finish();
    const QImage& image();
    // A new size or device-pixel ratio starts a new image.
    void resize(int width, int height, qreal device_pixel_ratio);

    // The window's font (schrift.h).
    static QFont window_font();

private:
    QPainter& painter();
    void flush_polyline();
    static void duenne_strecke(QPainter& p, QPoint a, QPoint b, const QColor& farbe);
    QPen breiter_stift() const;

    QImage image_;
    QPainter painter_;
    QFont font_;
    Farbe pen_color_{};
    int pen_width_ = 1;
    bool brush_solid_ = false;
    Farbe brush_color_{};
    Farbe font_color_{};
    QPoint current_{0, 0};
    QPolygon polyline_;
    // The pixel column of a wide polyline still being collected.
    struct Spalte {
        bool offen = false;
        QPoint erster, oben, unten, letzter;
        bool oben_zuerst = true;  // the highest point came before the lowest
        void beginnen(QPoint q);
        void dazu(QPoint q);
        void abschliessen(QPolygon& aus);
    } spalte_;
    std::unordered_map<std::string, QStaticText> texte_;
};
