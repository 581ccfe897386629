"""Where the controls of the main window are, in client pixels, and where a user clicks them.

Positions are the fixed layout of the window: controls on a pulse panel are placed relative to the panel
(P_impuls1 at (0, 1), P_Impuls2 at (0, 342)), and the radio groups of the shape and its influence
relative to the inner panel (Panel1 / Panel2 at (1, 28) inside the pulse panel).
"""


class Rect:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    def centre(self):
        return self.x + self.w // 2, self.y + self.h // 2

    def moved(self, dx, dy):
        return Rect(self.x + dx, self.y + dy, self.w, self.h)


PULSE_PANEL = {1: (0, 1), 2: (0, 342)}
INNER_PANEL = (1, 28)


def on_pulse(k, x, y, w, h):
    px, py = PULSE_PANEL[k]
    return Rect(px + x, py + y, w, h)


def on_inner(k, x, y, w, h):
    px, py = PULSE_PANEL[k]
    return Rect(px + INNER_PANEL[0] + x, py + INNER_PANEL[1] + y, w, h)


class RadioGroup:
    """A captioned group with its items in columns (item i at row i % rows, column i / rows)."""

    # The caption takes the top of the group; the item rows share the rest. Items are clicked on their
    # round indicator, which sits at the left end of the item.
    CAPTION = 14
    INDICATOR_X = 13

    def __init__(self, rect, items, columns):
        self.rect, self.items, self.columns = rect, items, columns
        self.rows = (len(items) + columns - 1) // columns

    def item_point(self, i):
        row, col = i % self.rows, i // self.rows
        body_top = self.rect.y + self.CAPTION
        row_h = (self.rect.h - self.CAPTION) / self.rows
        col_w = self.rect.w / self.columns
        x = int(self.rect.x + col * col_w + self.INDICATOR_X)
        y = int(body_top + (row + 0.5) * row_h)
        return x, y


RG_form = {k: RadioGroup(on_inner(k, 4, 10, 225, 80),
                         ["Rechteck, unipolar", "Dreieck, unipolar", "1 - cos ² ( x ) - Verlauf"], 1)
           for k in (1, 2)}
RG_einfluss = {k: RadioGroup(on_inner(k, 4, 105, 225, 60),
                             ["Impulsform unverändert übernehmen", "Impuls nach der normierten Zeit ableiten"], 1)
               for k in (1, 2)}
RG_polung = {k: RadioGroup(on_pulse(k, 4, 205, 225, 40), ["positiv", "negativ"], 2) for k in (1, 2)}
E_abs = {k: on_pulse(k, 129, 257, 80, 22) for k in (1, 2)}
E_Breite = {k: on_pulse(k, 129, 285, 80, 22) for k in (1, 2)}
E_Shift = {k: on_pulse(k, 129, 313, 80, 22) for k in (1, 2)}

RG_zeitfunktion = RadioGroup(Rect(240, 220, 770, 35),
                             [" u1 ( t ) ", " u2 ( t )", " u ges ( t ) = u1 ( t ) + u2 ( t )"], 3)
RG_spektrum = RadioGroup(Rect(240, 676, 500, 35),
                         ["Betrag ( linear ) und Winkel  ", "Betrag ( in dB ) und Winkel",
                          "Realteil und Imaginärteil"], 3)
CB_wmin = Rect(810, 690, 65, 22)
CB_wmax = Rect(940, 690, 65, 22)
Bende = Rect(2, 688, 65, 24)
B_info = Rect(75, 688, 65, 24)
B_hinter = Rect(150, 688, 65, 24)
B_mono = Rect(221, 688, 10, 24)
