/*
 * Reads and writes whole files through POSIX calls and turns errno values into a Dateifehler that
 * a message can be made from. Reading and writing have their own translation, since EACCES means a
 * missing read right for one and a missing write right for the other; the causes they share are
 * tried first. A write resolves the name, judges what is there, fills a temporary file and renames
 * it. Later calls may overwrite errno, so it has to be taken before any cleaning up.
 */
#include "datei.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include "beispiel.h"
#include "texte.h"

namespace {
// Closes a descriptor on every way out.
struct Deskriptor {
    int fd = -1;
    ~Deskriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Hands the descriptor to the caller and leaves -1 behind, so the destructor does not close it
    // again; a second close could hit a number that has been reused since.
    int abgeben() {
        const int f = fd;
        fd = -1;
        return f;
    }
};

Dateiart art_von(mode_t m) {
    if (S_ISCHR(m) || S_ISBLK(m)) return Dateiart::geraet;
    if (S_ISFIFO(m)) return Dateiart::fifo;
    if (S_ISSOCK(m)) return Dateiart::socket;
    return Dateiart::unbekannt;
}

Dateifehler fehler(Dateigrund g) {
    Dateifehler f;
    f.grund = g;
    return f;
}

// strerrorname_np gives the symbolic name, such as EBUSY, and null for a number it does not know;
// then the number in decimal takes its place.
Dateifehler systemfehler(int nummer) {
    Dateifehler f = fehler(Dateigrund::systemfehler);
    const char* name = strerrorname_np(nummer);
    f.fehlername = name ? name : std::to_string(nummer);
    return f;
}

// The causes both ways share.
std::optional<Dateifehler> gemeinsamer_grund(int nummer) {
    switch (nummer) {
    case ENAMETOOLONG: return fehler(Dateigrund::name_zu_lang);
    case ELOOP: return fehler(Dateigrund::zu_viele_verknuepfungen);
    case EIO: return fehler(Dateigrund::ein_ausgabe);
    default: return std::nullopt;
    }
}

Dateifehler lesefehler(int nummer) {
    if (auto g = gemeinsamer_grund(nummer)) return *g;
    switch (nummer) {
    case ENOENT:
    case ENOTDIR: return fehler(Dateigrund::fehlt);
    case EACCES:
    case EPERM: return fehler(Dateigrund::kein_leserecht);
    case EISDIR: return fehler(Dateigrund::ist_ordner);
    default: return systemfehler(nummer);
    }
}

Dateifehler keine_datei(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return fehler(Dateigrund::ist_ordner);
    Dateifehler f = fehler(Dateigrund::keine_datei);
    f.art = art_von(st.st_mode);
    return f;
}

// The folder as a box names it: absolute, as the user would look for it.
std::string absolut(const std::string& ordner) {
    if (!ordner.empty() && ordner.front() == '/') return ordner;
    // With a null buffer getcwd allocates one, hence the free below. From /home/u the folder
    // bilder becomes /home/u/bilder, from / it becomes /bilder without a doubled slash. On failure
    // the name stays relative.
    char* hier = getcwd(nullptr, 0);
    if (!hier) return ordner;
    std::string aus(hier);
    std::free(hier);
    if (ordner == ".") return aus;
    return aus + (aus.back() == '/' ? "" : "/") + ordner;
}

Dateifehler schreibfehler(int nummer, const std::string& ordner) {
    if (auto g = gemeinsamer_grund(nummer)) return *g;
    Dateifehler f;
    switch (nummer) {
    case ENOSPC:
    case EDQUOT: return fehler(Dateigrund::platte_voll);
    case EROFS: return fehler(Dateigrund::nur_lesbar_eingebunden);
    case EISDIR: return fehler(Dateigrund::ordner_im_weg);
    case EACCES:
    case EPERM: f.grund = Dateigrund::kein_schreibrecht; break;
    case ENOENT:
    case ENOTDIR: f.grund = Dateigrund::ordner_fehlt; break;
    default: return systemfehler(nummer);
    }
    f.ordner = absolut(ordner);
    return f;
}

// "a/b/c.png" -> "a/b"; "c.png" -> "."; "/c.png" -> "/".
std::string ordner_von(const std::string& pfad) {
    const auto strich = pfad.find_last_of('/');
    if (strich == std::string::npos) return ".";
    if (strich == 0) return "/";
    return pfad.substr(0, strich);
}

std::string temporaerer_name(const std::string& ordner) {
    static std::mt19937 zufall{std::random_device{}()};
    static constexpr char ZEICHEN[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = ordner + (ordner.back() == '/' ? "" : "/") + ".spektron-";
    for (int i = 0; i < 10; ++i) name += ZEICHEN[zufall() % (sizeof ZEICHEN - 1)];
    return name;
}

bool alles_schreiben(int fd, std::string_view daten) {
    while (!daten.empty()) {
        // write may take fewer bytes than offered, so the rest is offered again: of 10000 bytes
        // with 4096 taken, 5904 remain. On false, errno still holds the cause for the caller.
        const ssize_t n = ::write(fd, daten.data(), daten.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        daten.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The temporary file into the target's place: a new name only where nothing appeared meanwhile.
int umbenennen(const std::string& von, const std::string& nach, bool ersetzen) {
    if (!ersetzen) {
        if (renameat2(AT_FDCWD, von.c_str(), AT_FDCWD, nach.c_str(), RENAME_NOREPLACE) == 0) return 0;
        if (errno != EINVAL && errno != ENOSYS) return errno;  // a file system without the choice
    }
    return std::rename(von.c_str(), nach.c_str()) == 0 ? 0 : errno;
}

// Declared ahead because datei_schreiben stands before the definition. versuch is 0 on the first
// run and 1 on the repeat after the free name was taken; the repeat starts no further one, so the
// recursion ends.
std::optional<Dateifehler> schreiben(const std::string& pfad, std::string_view daten, int versuch);
}  // namespace

std::optional<Dateifehler> datei_lesen(const std::string& pfad, std::size_t hoechstens, std::string& daten) {
    daten.clear();
    if (pfad.empty()) return fehler(Dateigrund::fehlt);
    struct stat st;
    // By its kind first: a device is not even opened, since opening one may already do something.
    if (::stat(pfad.c_str(), &st) != 0) return lesefehler(errno);
    if (!S_ISREG(st.st_mode)) return keine_datei(st);
    Deskriptor d{::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (d.fd < 0) return lesefehler(errno);
    if (::fstat(d.fd, &st) != 0) return lesefehler(errno);
    if (!S_ISREG(st.st_mode)) return keine_datei(st);
    // Empties daten, so a refused file leaves no partial content with the caller. A groesse of 0
    // stands for a size that could not be told.
    auto zu_gross = [&](std::uint64_t groesse) {
        Dateifehler f = fehler(Dateigrund::zu_gross);
        f.groesse = groesse;
        daten.clear();
        return f;
    };
    if (static_cast<std::uint64_t>(st.st_size) > hoechstens) return zu_gross(static_cast<std::uint64_t>(st.st_size));
    char puffer[16384];
    for (;;) {
        const ssize_t n = ::read(d.fd, puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int nummer = errno;
            daten.clear();
            return lesefehler(nummer);
        }
        if (n == 0) break;
        // Checked before appending, so daten never grows beyond hoechstens, while exactly that
        // many bytes are accepted: with a limit of 20000, blocks of 16384 and 3616 pass and one
        // more byte is refused.
        if (daten.size() + static_cast<std::size_t>(n) > hoechstens) {
            // It grew while it was read (or its size was not known): its size now, if it tells one.
            const bool bekannt = ::fstat(d.fd, &st) == 0 && static_cast<std::uint64_t>(st.st_size) > hoechstens;
            return zu_gross(bekannt ? static_cast<std::uint64_t>(st.st_size) : 0);
        }
        daten.append(puffer, static_cast<std::size_t>(n));
    }
    return std::nullopt;
}

std::optional<Dateifehler> datei_schreiben(const std::string& pfad, std::string_view daten) {
    return schreiben(pfad, daten, 0);
}

namespace {
std::optional<Dateifehler> schreiben(const std::string& pfad, std::string_view daten, int versuch) {
    std::string ziel = pfad;
    struct stat st;
    bool vorhanden = false;
    if (::lstat(ziel.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            if (::stat(ziel.c_str(), &st) != 0) {
                if (errno == ENOENT) return fehler(Dateigrund::verknuepfung_leer);
                return schreibfehler(errno, ordner_von(ziel));
            }
            if (S_ISDIR(st.st_mode)) return fehler(Dateigrund::ordner_im_weg);
            if (!S_ISREG(st.st_mode)) {
                Dateifehler f = fehler(Dateigrund::verknuepfung_auf);
                f.art = art_von(st.st_mode);
                return f;
            }
            // The link stays; the file it leads to is written, in its own folder.
            char* echt = ::realpath(ziel.c_str(), nullptr);
            if (!echt) return schreibfehler(errno, ordner_von(ziel));
            ziel = echt;
            std::free(echt);
            // From here st describes the file behind the link; its mode and owner are what the
            // replacement takes over below.
            if (::lstat(ziel.c_str(), &st) != 0) return schreibfehler(errno, ordner_von(ziel));
        }
        if (S_ISDIR(st.st_mode)) return fehler(Dateigrund::ordner_im_weg);
        if (!S_ISREG(st.st_mode)) {
            Dateifehler f = fehler(Dateigrund::keine_datei_im_weg);
            f.art = art_von(st.st_mode);
            return f;
        }
        vorhanden = true;
    } else if (errno != ENOENT && errno != ENOTDIR) {
        return schreibfehler(errno, ordner_von(ziel));
    }

    const std::string ordner = ordner_von(ziel);
    struct stat ost;
    // A target that does not exist came through above, and the folder now decides. For a/b.png
    // where a is a regular file, lstat gave ENOTDIR, stat of a succeeds, and the next check
    // reports the folder as missing.
    if (::stat(ordner.c_str(), &ost) != 0) return schreibfehler(errno, ordner);
    if (!S_ISDIR(ost.st_mode)) return schreibfehler(ENOTDIR, ordner);
    if (vorhanden) {
        // Renaming asks only for rights in the folder, so without this check a write-protected
        // file would be replaced. AT_EACCESS asks for the effective user instead of the real one.
        if (::faccessat(AT_FDCWD, ziel.c_str(), W_OK, AT_EACCESS) != 0) {
            if (errno == EACCES || errno == EPERM) return fehler(Dateigrund::schreibgeschuetzt);
            return schreibfehler(errno, ordner);
        }
        // Root passes the check above whatever the permission bits say, so they are looked at
        // directly: 0444 & 0222 is 0 and refuses, 0644 & 0222 is 0200 and goes on.
        if (::geteuid() == 0 && (st.st_mode & 0222) == 0) return fehler(Dateigrund::schreibgeschuetzt);
    }

    // The temporary file: a new name (O_EXCL), never through a link (O_NOFOLLOW), readable only by
    // its writer until it has the replaced file's permissions.
    Deskriptor d;
    std::string temporaer;
    for (int i = 0; i < 100 && d.fd < 0; ++i) {
        temporaer = temporaerer_name(ordner);
        // A file that did not exist gets 0666 less the umask, so 0644 under a umask of 022. A name
        // already taken gives EEXIST and leads to another try with a new one.
        d.fd = ::open(temporaer.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, vorhanden ? 0600 : 0666);
        if (d.fd < 0 && errno != EEXIST) return schreibfehler(errno, ordner);
    }
    if (d.fd < 0) return schreibfehler(EEXIST, ordner);
    // The error number comes in as an argument, so errno is read before close and unlink can
    // change it.
    auto aufgeben = [&](int nummer) {
        ::close(d.abgeben());
        ::unlink(temporaer.c_str());
        return schreibfehler(nummer, ordner);
    };
    if (vorhanden) {
        // fchmod is not reduced by the umask, so a replaced file of mode 0664 gets 0664 again even
        // under 022.
        if (::fchmod(d.fd, st.st_mode & 0777 & ~static_cast<mode_t>(S_ISUID | S_ISGID)) != 0) return aufgeben(errno);
        struct stat neu;
        if (::fstat(d.fd, &neu) == 0 && (neu.st_uid != st.st_uid || neu.st_gid != st.st_gid)) {
            // Where the system allows it (root; a group of the writer's own); otherwise the writer's.
            if (::fchown(d.fd, st.st_uid, st.st_gid) != 0) {
            }
        }
    }
    // The content has to reach the disk before the rename; otherwise a crash could leave the
    // target's name on an incomplete file. The || stops at the first failure, so errno belongs to
    // that one.
    if (!alles_schreiben(d.fd, daten) || ::fsync(d.fd) != 0) return aufgeben(errno);
    // Some file systems report a failed write only at close, so its result is checked before the
    // target is touched.
    if (::close(d.abgeben()) != 0) {
        const int nummer = errno;
        ::unlink(temporaer.c_str());
        return schreibfehler(nummer, ordner);
    }
    if (const int nummer = umbenennen(temporaer, ziel, vorhanden)) {
        ::unlink(temporaer.c_str());
        // Something took the free name meanwhile: judge it as it is now.
        if (nummer == EEXIST && versuch == 0) return schreiben(pfad, daten, 1);
        return schreibfehler(nummer, ordner);
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string> erzeugtes_schreiben(const std::string& pfad, std::string_view daten, Sprache sprache) {
    // Empty data counts as a picture that could not be made; turning it away here keeps an
    // existing file from being replaced by an empty one.
    if (daten.empty()) return nicht_gespeichert_text(pfad, text(Text::bild_nicht_erzeugt, sprache), sprache);
    if (const auto f = datei_schreiben(pfad, daten)) return nicht_gespeichert_text(pfad, *f, sprache);
    return std::nullopt;
}
