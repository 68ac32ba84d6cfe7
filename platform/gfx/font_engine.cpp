// platform/gfx/font_engine.cpp - finds the Liberation faces and their fallbacks through fontconfig and measures glyphs.
#include "platform/gfx/font_engine.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>
#include <string>

#include "platform/lang/lang_errors.h"

namespace vexomir::gfx {

namespace {

// Faces, the FreeType library and fontconfig are shared process-wide and none of them is
// thread-safe, so every lookup that touches them holds this lock. Nothing here is ever freed:
// the handful of faces lives as long as the process.
std::mutex& engineLock() {
    // The local static is created once even if several threads arrive together, and since the
    // mutex is never destroyed it can still be locked while the process exits.
    static std::mutex* m = new std::mutex;
    return *m;
}

// Process-wide caches, to be touched only under engineLock(). A null stored in faces or
// fallbackByChar records a failed lookup, so it is not repeated; a null in primary means the slot
// is not filled yet.
struct Engine {
    FT_Library ft = nullptr;
    std::map<std::pair<std::string, int>, cairo_font_face_t*> faces;     // by file and index
    std::map<std::pair<int, char16_t>, cairo_font_face_t*> fallbackByChar;  // by face key and char
    std::map<std::tuple<int, int, int>, std::shared_ptr<const FontInstance>> instances;
    cairo_font_face_t* primary[3][4] = {};
};

Engine& engine() {
    // If either library fails to start, the exception leaves the static uninitialised and the next
    // call tries again.
    static Engine* e = [] {
        auto* n = new Engine;
        if (FT_Init_FreeType(&n->ft) != 0) throw RuntimeError("FreeType cannot start");
        if (!FcInit()) throw RuntimeError("fontconfig cannot start");
        return n;
    }();
    return *e;
}

// The windows' fixed sizes were made for faces with the metrics of the common Times, Arial and
// Courier faces, which the Liberation faces share; DejaVu, wider, serves the characters they
// lack and stands in where they are not installed.
const char* familyOf(Font::Face f) {
    switch (f) {
        case Font::Face::Serif: return "Liberation Serif";
        case Font::Face::Mono: return "Liberation Mono";
        default: return "Liberation Sans";
    }
}

const char* fallbackFamilyOf(Font::Face f) {
    switch (f) {
        case Font::Face::Serif: return "DejaVu Serif";
        case Font::Face::Mono: return "DejaVu Sans Mono";
        default: return "DejaVu Sans";
    }
}

// Opens each file and index pair at most once. A failure is stored as null as well, so later calls
// return null without reading the file again.
cairo_font_face_t* loadFace(Engine& e, const std::string& file, int index) {
    auto key = std::make_pair(file, index);
    auto it = e.faces.find(key);
    if (it != e.faces.end()) return it->second;
    FT_Face ft = nullptr;
    cairo_font_face_t* cf = nullptr;
    if (FT_New_Face(e.ft, file.c_str(), index, &ft) == 0) {
        cf = cairo_ft_font_face_create_for_ft_face(ft, 0);
        if (cairo_font_face_status(cf) != CAIRO_STATUS_SUCCESS) {
            // The cairo face refers to the FreeType face without owning it, so it is released
            // first.
            cairo_font_face_destroy(cf);
            FT_Done_Face(ft);
            cf = nullptr;
        }
    }
    e.faces[key] = cf;
    return cf;
}

// Builds the request shared by the primary and fallback lookups. The order of the two families is
// their preference, so swapping them would change which one is drawn. The caller must destroy the
// returned pattern.
FcPattern* basePattern(Font::Face face, int style) {
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyOf(face)));
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(fallbackFamilyOf(face)));
    FcPatternAddInteger(p, FC_WEIGHT, (style & Font::BOLD) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(p, FC_SLANT, (style & Font::ITALIC) ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
    FcPatternAddInteger(p, FC_WIDTH, FC_WIDTH_NORMAL);
    FcPatternAddBool(p, FC_SCALABLE, FcTrue);
    return p;
}

bool fileOf(FcPattern* font, std::string& file, int& index) {
    FcChar8* f = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &f) != FcResultMatch || !f) return false;
    // The string belongs to the pattern, so it is copied out here; callers destroy the pattern
    // before they use the file name.
    file = reinterpret_cast<const char*>(f);
    index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return true;
}

cairo_font_face_t* primaryFace(Engine& e, Font::Face face, int style) {
    // A reference into the cache, so the assignment below fills it. When the lookup throws, the
    // slot stays null.
    cairo_font_face_t*& slot = e.primary[static_cast<int>(face)][style & 3];
    if (slot) return slot;
    FcPattern* p = basePattern(face, style);
    // Fontconfig expects the configuration rules and then the defaults to be applied before
    // matching. The match is the nearest installed font, which need not belong to either requested
    // family.
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult r;
    FcPattern* m = FcFontMatch(nullptr, p, &r);
    FcPatternDestroy(p);
    std::string file;
    int index = 0;
    bool found = m && fileOf(m, file, index);
    if (m) FcPatternDestroy(m);
    if (!found) throw RuntimeError(std::string("no font found for ") + familyOf(face));
    slot = loadFace(e, file, index);
    if (!slot) throw RuntimeError("font file cannot be read: " + file);
    return slot;
}

// A face that has a glyph for c, for a character the primary face lacks (DejaVu first, as the
// pattern's second family); null when none has.
cairo_font_face_t* fallbackFace(Engine& e, Font::Face face, int style, char16_t c) {
    // Packs face and style into one number without overlap, as the style part is below 4: Mono (2)
    // with bold italic (3) gives 11.
    auto key = std::make_pair(static_cast<int>(face) * 4 + (style & 3), c);
    auto it = e.fallbackByChar.find(key);
    if (it != e.fallbackByChar.end()) return it->second;
    cairo_font_face_t* result = nullptr;
    FcPattern* p = basePattern(face, style);
    FcCharSet* cs = FcCharSetCreate();
    FcCharSetAddChar(cs, c);
    FcPatternAddCharSet(p, FC_CHARSET, cs);
    FcCharSetDestroy(cs);
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult r;
    // The fonts come back sorted by closeness to the request, so the loop takes the nearest one
    // that has the character and can be loaded. An unreadable file leaves result null and the
    // search goes on.
    FcFontSet* set = FcFontSort(nullptr, p, FcFalse, nullptr, &r);
    FcPatternDestroy(p);
    if (set) {
        for (int i = 0; i < set->nfont && !result; ++i) {
            FcCharSet* has = nullptr;
            if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch) continue;
            if (!FcCharSetHasChar(has, c)) continue;
            std::string file;
            int index = 0;
            if (fileOf(set->fonts[i], file, index)) result = loadFace(e, file, index);
        }
        FcFontSetDestroy(set);
    }
    // Null is remembered too, which spares a full font sort each time a character that no font has
    // is drawn.
    e.fallbackByChar[key] = result;
    return result;
}

// Scales a face to size pixels per em with an identity device matrix. Hinted metrics make cairo
// round the metrics to whole pixels, while the outlines stay unhinted. The caller owns the
// returned reference.
cairo_scaled_font_t* scale(cairo_font_face_t* face, int size) {
    cairo_matrix_t fm, ctm;
    cairo_matrix_init_scale(&fm, size, size);
    cairo_matrix_init_identity(&ctm);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_subpixel_order(o, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    cairo_scaled_font_t* sf = cairo_scaled_font_create(face, &fm, &ctm, o);
    cairo_font_options_destroy(o);
    if (cairo_scaled_font_status(sf) != CAIRO_STATUS_SUCCESS) throw RuntimeError("font cannot be scaled");
    return sf;
}

// Glyph index of c in the face behind sf, 0 when the face has none.
unsigned long indexOf(cairo_scaled_font_t* sf, char16_t c) {
    FT_Face ft = cairo_ft_scaled_font_lock_face(sf);
    unsigned long g = ft ? FT_Get_Char_Index(ft, c) : 0;
    cairo_ft_scaled_font_unlock_face(sf);
    return g;
}

int advanceOf(cairo_scaled_font_t* sf, unsigned long index) {
    cairo_glyph_t g{index, 0, 0};
    cairo_text_extents_t ext;
    cairo_scaled_font_glyph_extents(sf, &g, 1, &ext);
    return static_cast<int>(std::lround(ext.x_advance));
}

}  // namespace

std::shared_ptr<const FontInstance> FontInstance::get(Font::Face face, int style, int size) {
    // Normalising before the key is built lets equivalent requests share an instance: style 5 is
    // served as 1, and size -4 as 0.
    style &= 3;
    if (size < 0) size = 0;
    std::lock_guard<std::mutex> lock(engineLock());
    Engine& e = engine();
    auto key = std::make_tuple(static_cast<int>(face), style, size);
    auto it = e.instances.find(key);
    if (it != e.instances.end()) return it->second;
    // Built under the lock, so two threads cannot create the same instance twice. If the
    // constructor throws, nothing is stored and a later call starts afresh.
    auto inst = std::make_shared<const FontInstance>(face, style, size);
    e.instances[key] = inst;
    return inst;
}

// Runs with the engine lock held (from get()).
FontInstance::FontInstance(Font::Face face, int style, int sz) : size(sz), face_(face), style_(style) {
    // No font is scaled for size 0; resolve() answers with a default GlyphInfo while primary_ is
    // null.
    if (sz <= 0) return;
    Engine& e = engine();
    primary_ = scale(primaryFace(e, face, style), sz);
    cairo_font_extents_t fx;
    cairo_scaled_font_extents(primary_, &fx);
    // The small subtraction stops floating-point noise from adding a pixel: 12.0000000001 gives
    // 12, not 13.
    ascent = static_cast<int>(std::ceil(fx.ascent - 1e-9));
    descent = static_cast<int>(std::ceil(fx.descent - 1e-9));
    // Rounding ascent and descent up can exceed the rounded height: 10.2, 2.3 and 12.6 give 13 -
    // 11 - 3 = -1, which is held at 0.
    leading = std::max(0, static_cast<int>(std::lround(fx.height)) - ascent - descent);
    maxAscent = ascent;
    maxDescent = descent;
    maxAdvance = static_cast<int>(std::ceil(fx.max_x_advance - 1e-9));
    // Must follow the creation of primary_, which resolve() reads. Filling the table here lets
    // glyph() read it later without a lock.
    for (int c = 0; c < 256; ++c) latin_[c] = resolve(static_cast<char16_t>(c));
}

// Called with the engine lock held.
GlyphInfo FontInstance::resolve(char16_t c) const {
    GlyphInfo gi;
    if (!primary_) return gi;
    gi.font = primary_;
    gi.index = indexOf(primary_, c);
    bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    bool surrogate = c >= 0xD800 && c < 0xE000;
    // Control characters and lone surrogate halves skip the font search and keep the primary
    // face's glyph 0.
    if (gi.index == 0 && !control && !surrogate) {
        if (cairo_font_face_t* fb = fallbackFace(engine(), face_, style_, c)) {
            auto it = fallbackFonts_.find(fb);
            // Each fallback face is scaled once per instance and reused for further characters.
            // The engine lock guards this map, not m_.
            cairo_scaled_font_t* sf = it != fallbackFonts_.end() ? it->second : (fallbackFonts_[fb] = scale(fb, size));
            unsigned long idx = indexOf(sf, c);
            // The font's listed coverage may disagree with its character map; then the primary
            // face's glyph 0 stays.
            if (idx != 0) {
                gi.font = sf;
                gi.index = idx;
            }
        }
    }
    // Measured in whichever font was chosen, so the advance matches the glyph drawn.
    gi.advance = advanceOf(gi.font, gi.index);
    return gi;
}

GlyphInfo FontInstance::glyph(char16_t c) const {
    if (c < 256) return latin_[c];
    {
        // m_ guards only other_ and is released before the engine lock is taken, so the two are
        // never held together here.
        std::lock_guard<std::mutex> lock(m_);
        auto it = other_.find(c);
        if (it != other_.end()) return it->second;
    }
    GlyphInfo gi;
    {
        std::lock_guard<std::mutex> lock(engineLock());
        gi = resolve(c);
    }
    std::lock_guard<std::mutex> lock(m_);
    // Two threads may have resolved the same character meanwhile; emplace keeps the first entry,
    // and both results are equal.
    other_.emplace(c, gi);
    return gi;
}

}  // namespace vexomir::gfx
