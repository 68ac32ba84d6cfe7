// toolkit/core/AH_theme.h - AH, the colour schemes, font families and size steps of the theme.
#pragma once

#include "platform/lang/lang_array.h"
#include "platform/lang/lang_object.h"
#include "toolkit/core/IH_theme.h"

namespace vexomir {

/// The theme. One current instance serves the whole run (getCurrentInstance); components outside
/// a root pane and root panes without a theme of their own fall back to it. Changing a theme
/// notifies nobody: windows walk their components again to take up the new values. No lock: the
/// program serialises its theme changes; readers see whichever values the fields hold.
class AH : public Object, public IH {
public:
    const char* className() const override { return "AH"; }

    /// The current instance, made by the first call.
    static Ref<AH> getCurrentInstance();
    /// A new instance each call; the current one is not changed.
    static Ref<AH> createNewInstance();
    /// Forgets the current instance; holders of the old one keep using it.
    static void deleteCurrentInstance();

    /// Colour schemes 0-16 ("Default" .. "System") and the unnamed 99; any other gives the
    /// fallback colours, and the scheme name is then "Default".
    void setColors(int scheme);
    /// 0 "Dialog", 1 "Serif", 2 "SansSerif", anything else "Dialog"; takes effect at setFonts.
    void setFontStyle(int family);
    /// Size steps 0-8 (12/10 .. 20/18 pixels for system/small); any other gives step 0.
    void setFonts(int step);

    /// The shared lists themselves; callers must not change them.
    static Array<String> getAvailableColorThemes();
    static Array<String> getSchemeList() { return getAvailableColorThemes(); }
    static Array<String> getAvailableFontSizes();
    static Array<String> getFontList() { return getAvailableFontSizes(); }
    static Array<String> getAvailableFontStyles();
    String getSchemeName() const;
    /// The size step's list name; steps 7 and 8 have none and give "16 pt" (the largest named).
    String getFontName() const;
    int getScheme() const { return scheme_; }
    int getFontStep() const { return font_; }
    String getFontFamily() const { return fontfamily_; }

    Color getPrimary1() const override { return p1_; }
    Color getPrimary2() const override { return p2_; }
    Color getPrimary3() const override { return p3_; }
    Color getSecondary1() const override { return s1_; }
    Color getSecondary2() const override { return s2_; }
    Color getSecondary3() const override { return s3_; }
    Color getBlack() const override { return black_; }
    Color getWhite() const override { return white_; }
    Color getOffWhite() const override { return offwhite_; }
    Font getSystemFont() const override { return system_; }
    Font getBoldSystemFont() const override { return boldsystem_; }
    Font getSmallSystemFont() const override { return smallsystem_; }
    Font getSmallBoldSystemFont() const override { return smallboldsystem_; }
    Font getApplicationFont() const override { return application_; }
    Font getLabelFont() const override { return boldsystem_; }
    Font getMenuFont() const override { return boldsystem_; }

    AH();  // public only for make(); use getCurrentInstance or createNewInstance

private:
    Color p1_, p2_, p3_, s1_, s2_, s3_, black_, white_, offwhite_;
    int scheme_ = 0;
    Font system_, boldsystem_, smallsystem_, smallboldsystem_, application_;
    int font_ = 0;
    String fontfamily_;
};

}  // namespace vexomir
