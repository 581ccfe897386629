#include "sichtbarkeit.h"

#include "farben.h"

std::vector<Sichtbarkeit> sichtbarkeiten(const Einstellungen& e) {
    return {{"B_mono", farbschema(e).mono_knopf_sichtbar}};
}
