#!/usr/bin/env python3
"""A student's session with the real program on a private X server (1280 x 1024, 96 dpi, no window
manager), driven by real mouse and keyboard events, checked on the screen's pixels.

Usage: user_session.py <spektron binary> <directory for logs and failing screenshots>

Only pixels whose colour the program's drawing rules fix exactly are checked: one-pixel lines of frames,
grids and axes, the centre line of the width-3 curves, and places where nothing may be drawn. After each
step the screen is read until every check holds (the redraw may still be on its way) or 10 s pass; each
failing pixel is printed with the step, the expected and the actual colour, and the screenshot is kept.
"""

import math
import sys

import window_layout as L
from xsession import (AQUA, BLACK, BLUE, GREEN, GREY, MONEY_GREEN, RED, SILVER, SKIP, SKY_BLUE, WHITE, Checker,
                      Failure, Px, Session, not_px, tools_missing)

# --- the default picture and its parts -----------------------------------------------------------
# Defaults: two rectangles, U1 = +1 (T1 = 1, dT1 = 0), U2 = -1 (T2 = 1, dT2 = 2), u1 shown: t_min = -0.5,
# t_max = 2.5, u_min = -1, u_max = 1, y_null = 130, x_null = 483; u1 runs at y = 70 for x = 400..567,
# then on the zero line. Spectrum frames at x = 310..610 and 700..1000, y = 335..645.


def time_frame(rahmen):
    return [Px(400, 160, rahmen, "time frame, left edge"), Px(900, 100, rahmen, "time frame, right edge"),
            Px(900, 160, rahmen, "time frame, right edge"), Px(700, 190, rahmen, "time frame, bottom edge"),
            Px(395, 190, rahmen, "tick of u_min"), Px(400, 195, rahmen, "tick of t_min"),
            Px(900, 195, rahmen, "tick of t_max")]


def default_time_diagram(u1, text, rahmen, background):
    return time_frame(rahmen) + [
        Px(700, 70, rahmen, "time frame, top edge"), Px(395, 70, rahmen, "tick of u_max"),
        Px(480, 70, u1, "u1 curve at u_max"), Px(520, 70, u1, "u1 curve at u_max"),
        Px(567, 100, u1, "falling edge of u1 at t = 0.5"),
        Px(700, 129, u1, "u1 curve on the zero line (above the axis)"),
        Px(700, 131, u1, "u1 curve on the zero line (below the axis)"),
        Px(700, 130, text, "t axis over the curve"), Px(385, 130, text, "t axis, left part"),
        Px(920, 130, text, "t axis, arrow tip"), Px(379, 130, background, "left of the t axis"),
        Px(483, 100, text, "u axis at x_null = 483"), Px(483, 160, text, "u axis at x_null = 483"),
        Px(483, 190, text, "u axis over the frame's bottom edge"),
        Px(482, 100, background, "beside the u axis"), Px(484, 100, background, "beside the u axis"),
        Px(700, 100, background, "empty inside of the time frame"),
        Px(300, 100, background, "empty place left of the time frame"),
        Px(950, 100, background, "empty place right of the time frame")]


def spectrum_frames(rahmen, text, background):
    """Frames, grid and w = 0 lines of both spectrum diagrams for w = -3 wo .. 3 wo, and the angle axis."""
    return [
        Px(310, 400, rahmen, "left spectrum frame, left edge"), Px(310, 500, rahmen, "left spectrum frame, left edge"),
        Px(610, 500, rahmen, "left spectrum frame, right edge"), Px(400, 335, rahmen, "left spectrum frame, top edge"),
        Px(550, 335, rahmen, "left spectrum frame, top edge"), Px(360, 500, rahmen, "grid line at -2 wo"),
        Px(460, 500, text, "w = 0 line of the left diagram"), Px(850, 420, text, "w = 0 line of the right diagram"),
        Px(725, 374, rahmen, "angle grid line at 135 degrees"), Px(697, 374, rahmen, "angle grid line, left end"),
        Px(696, 374, background, "left of the angle grid line"),
        Px(800, 335, rahmen, "angle grid line at 180 degrees (top edge)"),
        Px(800, 645, rahmen, "angle grid line at -180 degrees (bottom edge)"),
        Px(800, 490, text, "zero line of the angle axis"), Px(692, 490, text, "zero line of the angle axis, left end"),
        Px(1009, 490, text, "zero line of the angle axis, right end"),
        Px(1010, 490, background, "right of the angle zero line")]


def magnitude_mode(text, background):
    # The smallest sampled magnitude of the default spectrum is about 1e-4 of the largest, so the zero
    # line of the linear magnitude lies on the bottom edge and reaches 10 pixels beyond the frame.
    return [Px(615, 645, text, "zero line of the magnitude axis, beyond the frame"),
            Px(621, 645, background, "right of the magnitude zero line"),
            Px(400, 387, background, "no dB grid in the linear magnitude display")]


def default_picture(u1=BLUE, text=BLACK, rahmen=SILVER, background=WHITE):
    return (default_time_diagram(u1, text, rahmen, background) + spectrum_frames(rahmen, text, background)
            + magnitude_mode(text, background)
            + [Px(460, 335, u1, "magnitude curve at w = 0 (its maximum)"),
               Px(825, 489, u1, "angle curve at 0 degrees"), Px(825, 491, u1, "angle curve at 0 degrees")])


def panels_and_mono(mono_visible, background):
    mono = (not_px(226, 700, background, "B_mono shown") if mono_visible else
            Px(226, 700, background, "B_mono hidden: window colour there"))
    return [Px(220, 300, SKY_BLUE, "pulse panel 1 keeps sky blue"),
            Px(220, 641, MONEY_GREEN, "pulse panel 2 keeps money green"), mono]


def real_part_zero_row():
    """Pixel row of the real part's zero line for the default u1 (U1(j w) = si(w/2), wo = 2 pi)."""
    values = []
    for k in range(-3, 4):
        for j in range(100):
            x = (j * 0.01 + k) * 2 * math.pi * 1.0001 / 2
            values.append(1.0 if abs(x) < 1e-12 else math.sin(x) / x)
    lo, hi = min(values), max(values)
    return 645 - round((0 - lo) / (hi - lo) * 310)


# --- actions ---------------------------------------------------------------------------------------

def pick(s, group, i):
    s.click(*group.item_point(i))


def press(s, rect):
    s.click(*rect.centre())


def choose_row(s, combo, steps):
    """Opens the drop-down list with a click and moves the selection by keys, as a user does."""
    press(s, combo)
    key = "Down" if steps > 0 else "Up"
    s.key(*([key] * abs(steps)), "Return")


def enter(s, edit, text):
    """Clicks into an edit (its whole text is then selected), types and presses Return."""
    press(s, edit)
    s.type_text(text)
    s.key("Return")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    missing = tools_missing()
    if missing:
        print("SKIP: missing %s" % ", ".join(missing))
        return SKIP
    s = Session(sys.argv[1], sys.argv[2], name="user_session")
    try:
        return run(s)
    except Failure as e:
        print("FAIL %s" % e)
        return 1
    finally:
        s.close()


def run(s):
    s.start_program()
    c = Checker(s)
    c.note("window placed at (128, 128) on a 1280 x 1024 screen", s.origin == (128, 128),
           "window at %s" % (s.origin,))

    c.expect("first picture", default_picture() + panels_and_mono(True, WHITE), timeout=20)

    # Time function shown
    pick(s, L.RG_zeitfunktion, 1)
    c.expect("RG_zeitfunktion: u2", [
        Px(480, 70, SILVER, "frame top edge where u1 was"), Px(800, 190, GREEN, "u2 = -1 at u_min"),
        Px(733, 160, GREEN, "falling edge of u2 at t = 1.5"), Px(700, 129, GREEN, "u2 on the zero line"),
        Px(567, 100, WHITE, "no edge of u1 any more"), Px(483, 100, BLACK, "u axis unchanged"),
        Px(460, 335, GREEN, "magnitude curve of U2 at w = 0")])
    pick(s, L.RG_zeitfunktion, 2)
    c.expect("RG_zeitfunktion: u ges", [
        Px(480, 70, RED, "u ges = u1 there"), Px(800, 190, RED, "u ges = u2 there"),
        Px(483, 100, BLACK, "u axis unchanged"), Px(567, 100, RED, "falling edge of u1 in u ges")])
    pick(s, L.RG_zeitfunktion, 0)
    c.expect("RG_zeitfunktion: u1 again", default_picture())

    # Shape and its influence, pulse 1
    pick(s, L.RG_form[1], 1)
    c.expect("RG_form1: Dreieck", [
        Px(442, 100, BLUE, "triangle at t = -0.25, value 0.5"), Px(450, 70, SILVER, "frame top above the triangle"),
        Px(400, 100, SILVER, "no edge at t_min"), Px(567, 100, WHITE, "no rectangle edge"),
        Px(483, 100, BLACK, "u axis at x_null = 483")])
    pick(s, L.RG_einfluss[1], 1)
    c.expect("RG_einfluss1: derivative of the triangle", [
        Px(440, 70, BLUE, "+2 on the rising half"), Px(520, 190, BLUE, "-2 on the falling half"),
        Px(700, 130, BLACK, "t axis at y_null = 130"), Px(483, 100, BLACK, "u axis")])
    pick(s, L.RG_form[1], 0)
    c.expect("RG_form1: Rechteck again (resets the derivative)", default_picture())
    pick(s, L.RG_einfluss[1], 1)
    c.expect("RG_einfluss1: derivative of the rectangle", [
        Px(480, 70, SILVER, "no plateau, frame top edge"), Px(400, 100, BLUE, "spike +1 at the rising edge"),
        Px(567, 175, BLUE, "spike -1 at the falling edge"), Px(700, 130, BLACK, "t axis at y_null = 130")])
    pick(s, L.RG_einfluss[1], 0)
    c.expect("RG_einfluss1: unchanged again", default_picture())

    # Polarities
    pick(s, L.RG_polung[1], 1)
    c.expect("RG_polung1: negativ", [
        Px(480, 190, BLUE, "u1 = -1 at u_min"), Px(700, 70, BLACK, "t axis at y_null = 70 (u_max = 0)"),
        Px(700, 71, BLUE, "u1 on the zero line"), Px(700, 130, WHITE, "old zero line gone")])
    pick(s, L.RG_polung[1], 0)
    c.expect("RG_polung1: positiv", default_picture())
    pick(s, L.RG_polung[2], 0)
    c.expect("RG_polung2: positiv", [
        Px(480, 70, BLUE, "u1 at u_max"), Px(700, 190, BLACK, "t axis at y_null = 190 (u_min = 0)"),
        Px(700, 189, BLUE, "u1 on the zero line"), Px(700, 130, WHITE, "old zero line gone")])
    pick(s, L.RG_polung[2], 1)
    c.expect("RG_polung2: negativ", default_picture())

    # Shape and influence, pulse 2, looked at as u2
    pick(s, L.RG_zeitfunktion, 1)
    c.expect("RG_zeitfunktion: u2", [Px(733, 160, GREEN, "falling edge of u2")])
    pick(s, L.RG_form[2], 2)
    c.expect("RG_form2: 1 - cos²", [
        Px(817, 190, GREEN, "bell minimum -1 at t = 2"), Px(733, 160, WHITE, "no rectangle edge")])
    pick(s, L.RG_einfluss[2], 1)
    c.expect("RG_einfluss2: derivative of 1 - cos²", [
        Px(858, 70, GREEN, "maximum pi at t = 2.25"), Px(775, 190, GREEN, "minimum -pi at t = 1.75"),
        Px(700, 130, BLACK, "t axis at y_null = 130")])
    pick(s, L.RG_form[2], 0)
    c.expect("RG_form2: Rechteck again (resets the derivative)", [
        Px(733, 160, GREEN, "falling edge of u2"), Px(800, 190, GREEN, "u2 = -1 at u_min"),
        Px(858, 70, SILVER, "frame top edge")])
    pick(s, L.RG_zeitfunktion, 0)
    c.expect("RG_zeitfunktion: u1", default_picture())

    # Display of the spectral density
    pick(s, L.RG_spektrum, 1)
    c.expect("RG_spektrum: magnitude in dB", [
        Px(400, 387, SILVER, "dB grid line at -10 dB"), Px(400, 438, SILVER, "dB grid line at -20 dB"),
        Px(550, 490, SILVER, "dB grid line at -30 dB"), Px(307, 387, SILVER, "dB grid line, left end"),
        Px(615, 645, BLACK, "base line beyond the frame"), Px(620, 645, WHITE, "right of the base line"),
        Px(725, 374, SILVER, "angle grid line at 135 degrees")])
    pick(s, L.RG_spektrum, 2)
    y0 = real_part_zero_row()
    c.expect("RG_spektrum: real and imaginary part", [
        Px(385, y0, BLACK, "zero line of the real part (row %d)" % y0),
        Px(535, y0, BLACK, "zero line of the real part (row %d)" % y0),
        Px(800, 490, BLACK, "zero line of the imaginary part, mid-height"),
        Px(800, 489, BLUE, "imaginary part 0 (above its zero line)"),
        Px(800, 491, BLUE, "imaginary part 0 (below its zero line)"),
        Px(1009, 490, BLACK, "imaginary zero line, right end"), Px(1010, 490, WHITE, "right of it"),
        Px(725, 374, WHITE, "no angle grid"), Px(400, 387, WHITE, "no dB grid")])
    pick(s, L.RG_spektrum, 0)
    c.expect("RG_spektrum: magnitude and angle", default_picture())

    # Frequency range
    choose_row(s, L.CB_wmin, -3)
    c.expect("CB_wmin: 0", [
        Px(310, 500, BLACK, "w = 0 line on the left frame edge"), Px(410, 500, SILVER, "grid line at wo"),
        Px(510, 500, SILVER, "grid line at 2 wo"), Px(460, 500, WHITE, "no grid or w = 0 line at x = 460"),
        Px(700, 500, BLACK, "w = 0 line on the left edge of the right diagram")])
    choose_row(s, L.CB_wmax, 7)
    c.expect("CB_wmax: 10 · wo", [
        Px(340, 500, SILVER, "grid line at wo"), Px(370, 500, SILVER, "grid line at 2 wo"),
        Px(355, 400, WHITE, "between two grid lines"), Px(310, 500, BLACK, "w = 0 line on the left edge")])
    choose_row(s, L.CB_wmax, -7)
    choose_row(s, L.CB_wmin, 3)
    c.expect("CB_wmin -3 · wo, CB_wmax 3 · wo again", default_picture())

    # Colour schemes
    press(s, L.B_hinter)
    c.expect("Invertieren: colour on black",
             default_picture(u1=AQUA, text=WHITE, rahmen=GREY, background=BLACK) + panels_and_mono(False, BLACK))
    press(s, L.B_hinter)
    c.expect("Invertieren again: colour on white", default_picture() + panels_and_mono(True, WHITE))
    press(s, L.B_mono)
    c.expect("B_mono: black on white", default_picture(u1=BLACK, rahmen=GREY) + panels_and_mono(True, WHITE))
    press(s, L.B_hinter)
    c.expect("Invertieren while black on white: stays black on white",
             default_picture(u1=BLACK, rahmen=GREY) + panels_and_mono(True, WHITE))
    press(s, L.B_mono)
    c.expect("B_mono after Invertieren: colour on black",
             default_picture(u1=AQUA, text=WHITE, rahmen=GREY, background=BLACK) + panels_and_mono(False, BLACK))
    press(s, L.B_hinter)
    c.expect("Invertieren: colour on white", default_picture() + panels_and_mono(True, WHITE))

    # Numeric entry
    enter(s, L.E_Breite[1], "2,5")
    c.expect("E_Breite1 «2,5»: T1 = 2.5, x_null = 567", [
        Px(567, 100, BLACK, "u axis at x_null = 567"), Px(483, 100, WHITE, "old u axis gone"),
        Px(700, 70, BLUE, "u1 at u_max up to t = 1.25"), Px(750, 70, SILVER, "frame top after u1")])
    press(s, L.E_Breite[1])
    s.type_text("abc")
    s.key("Return")
    box = s.wait_box("Fehler")
    c.note("E_Breite1 «abc»: error box \"Fehler\" shown", box is not None, "no window named \"Fehler\" appeared")
    if box is not None:
        c.expect("E_Breite1 «abc»: picture unchanged behind the box", [Px(567, 100, BLACK, "u axis at 567")])
        s.answer_box(box)
        c.note("error box answered with Return", s.wait_box_gone(box), "the box is still open")
        # The refused text stays selected in the edit: typing replaces it.
        s.type_text("2")
        s.key("Return")
        c.expect("E_Breite1 «2»: T1 = 2, x_null = 543", [
            Px(543, 100, BLACK, "u axis at x_null = 543"), Px(567, 100, WHITE, "old u axis gone"),
            Px(680, 70, BLUE, "u1 at u_max up to t = 1")])
    enter(s, L.E_Breite[1], "1")
    c.expect("E_Breite1 «1»: default picture", default_picture())

    # Infos box
    press(s, L.B_info)
    box = s.wait_box("Informationen")
    c.note("Infos: box \"Informationen\" shown", box is not None, "no window named \"Informationen\" appeared")
    if box is not None:
        s.answer_box(box)
        c.note("Infos box answered with Return", s.wait_box_gone(box), "the box is still open")
        c.expect("after the Infos box: picture unchanged", default_picture())

    # End
    press(s, L.Bende)
    status = s.wait_exit(10)
    c.note("Beenden ends the program with status 0", status == 0,
           "status %s%s" % (status, "" if status is not None else " (still running after 10 s)"))

    print("%d steps, %d failed" % (c.steps, len(c.failures)))
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
