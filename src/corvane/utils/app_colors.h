// The app's palette: the brand colours, page and field backgrounds, borders, and the UI
// toolkit's standard shades used across the screens.
#pragma once

#include <QColor>
#include <QRgb>
#include <QtGlobal>

// The named shades of the screens and cards, by colour family and step (the scales the
// designs are drawn in) or by what they are; ARGB values, "A<n>" names a shade at alpha n.
// X(shade, 0xAARRGGBB)
#define VELKORA_PALETTE_SHADES(X)                                                                  \
    X(alertRed, 0xFFF04319)                                                                        \
    X(amber50, 0xFFFFFBEB)                                                                         \
    X(amber100, 0xFFFEF3C7)                                                                        \
    X(amber300, 0xFFFCD34D)                                                                        \
    X(amber500, 0xFFF59E0B)                                                                        \
    X(amber600, 0xFFD97706)                                                                        \
    X(amber700, 0xFFB45309)                                                                        \
    X(amber800, 0xFF92400E)                                                                        \
    X(black, 0xFF000000)                                                                           \
    X(blackA140, 0x8C000000)                                                                       \
    X(blackA15, 0x0F000000)                                                                        \
    X(blackA180, 0xB4000000)                                                                       \
    X(blackA20, 0x14000000)                                                                        \
    X(blackA26, 0x1A000000)                                                                        \
    X(blackA30, 0x1E000000)                                                                        \
    X(blackA4, 0x04000000)                                                                         \
    X(blackA40, 0x28000000)                                                                        \
    X(blackA51, 0x33000000)                                                                        \
    X(blackA6, 0x06000000)                                                                         \
    X(blueTone12, 0xFF1A1D23)                                                                      \
    X(blue50, 0xFFEFF6FF)                                                                          \
    X(blueTone65, 0xFF5B8DEF)                                                                      \
    X(blueTone79, 0xFFC4C8D0)                                                                      \
    X(blueTone99, 0xFFF8FAFF)                                                                      \
    X(blue100, 0xFFDBEAFE)                                                                         \
    X(blue200, 0xFFBFDBFE)                                                                         \
    X(blue300, 0xFF93C5FD)                                                                         \
    X(blue500, 0xFF3B82F6)                                                                         \
    X(blue600, 0xFF2563EB)                                                                         \
    X(blue700, 0xFF1D4ED8)                                                                         \
    X(blue800, 0xFF1E40AF)                                                                         \
    X(blue900, 0xFF1E3A8A)                                                                         \
    X(brand50, 0xFFF2F1FB)                                                                         \
    X(brand50A102, 0x66F2F1FB)                                                                     \
    X(brand50A128, 0x80F2F1FB)                                                                     \
    X(brand200, 0xFFCBC7F0)                                                                        \
    X(brand500, 0xFF7A78C9)                                                                        \
    X(brand600, 0xFF5452B6)                                                                        \
    X(cyan600, 0xFF0891B2)                                                                         \
    X(deepIndigo, 0xFF30328F)                                                                      \
    X(emerald50, 0xFFECFDF5)                                                                       \
    X(emerald100, 0xFFD1FAE5)                                                                      \
    X(emerald200, 0xFFA7F3D0)                                                                      \
    X(emerald500, 0xFF10B981)                                                                      \
    X(emerald600, 0xFF059669)                                                                      \
    X(emerald700, 0xFF047857)                                                                      \
    X(emerald800, 0xFF065F46)                                                                      \
    X(gray50, 0xFFF9FAFB)                                                                          \
    X(gray100, 0xFFF3F4F6)                                                                         \
    X(gray200, 0xFFE5E7EB)                                                                         \
    X(gray300, 0xFFD1D5DB)                                                                         \
    X(gray400, 0xFF9CA3AF)                                                                         \
    X(gray500, 0xFF6B7280)                                                                         \
    X(gray600, 0xFF4B5563)                                                                         \
    X(gray700, 0xFF374151)                                                                         \
    X(gray800, 0xFF1F2937)                                                                         \
    X(gray900, 0xFF111827)                                                                         \
    X(greenTone25, 0xFF3B6D11)                                                                     \
    X(green50, 0xFFF0FDF4)                                                                         \
    X(greenTone81, 0xFFB4EBC8)                                                                     \
    X(greenTone91, 0xFFDFF3E8)                                                                     \
    X(greenTone91v2, 0xFFDFF5D9)                                                                   \
    X(greenTone94, 0xFFE8F9F0)                                                                     \
    X(greenTone95, 0xFFF0F7EC)                                                                     \
    X(greenTone97, 0xFFF4FBF4)                                                                     \
    X(green100, 0xFFDCFCE7)                                                                        \
    X(green200, 0xFFBBF7D0)                                                                        \
    X(green600, 0xFF16A34A)                                                                        \
    X(green700, 0xFF15803D)                                                                        \
    X(green800, 0xFF166534)                                                                        \
    X(green900, 0xFF14532D)                                                                        \
    X(grey50, 0xFFFAFAFA)                                                                          \
    X(grey100, 0xFFF5F5F5)                                                                         \
    X(grey200, 0xFFEEEEEE)                                                                         \
    X(grey300, 0xFFE0E0E0)                                                                         \
    X(grey400, 0xFFBDBDBD)                                                                         \
    X(grey500, 0xFF9E9E9E)                                                                         \
    X(grey600, 0xFF757575)                                                                         \
    X(grey700, 0xFF616161)                                                                         \
    X(grey800, 0xFF424242)                                                                         \
    X(grey900, 0xFF212121)                                                                         \
    X(hairline, 0xFFE4E4E4)                                                                        \
    X(indigoTone39, 0xFF3F3A8F)                                                                    \
    X(indigo50, 0xFFEEF2FF)                                                                        \
    X(indigoTone91, 0xFFDCD9F5)                                                                    \
    X(indigoTone95, 0xFFEDEDF7)                                                                    \
    X(indigoTone96, 0xFFF1F0FA)                                                                    \
    X(indigoTone97, 0xFFF1F0FF)                                                                    \
    X(indigo500, 0xFF6366F1)                                                                       \
    X(indigo600, 0xFF4F46E5)                                                                       \
    X(indigo950, 0xFF1E1B4B)                                                                       \
    X(limeTone91, 0xFFEAF3DE)                                                                      \
    X(lime800, 0xFF3F6212)                                                                         \
    X(magentaTone37, 0xFF97266D)                                                                   \
    X(materialAmber, 0xFFFFC107)                                                                   \
    X(materialAmber50, 0xFFFFF8E1)                                                                 \
    X(materialAmber200, 0xFFFFE082)                                                                \
    X(materialAmber600, 0xFFFFB300)                                                                \
    X(materialAmber900, 0xFFFF6F00)                                                                \
    X(materialBlue, 0xFF2196F3)                                                                    \
    X(materialBlue50, 0xFFE3F2FD)                                                                  \
    X(materialBlue400, 0xFF42A5F5)                                                                 \
    X(materialBlue600, 0xFF1E88E5)                                                                 \
    X(materialBlueGrey, 0xFF607D8B)                                                                \
    X(materialCyan400, 0xFF26C6DA)                                                                 \
    X(materialDeepOrange300, 0xFFFF8A65)                                                           \
    X(materialDeepPurple, 0xFF673AB7)                                                              \
    X(materialGreen, 0xFF4CAF50)                                                                   \
    X(materialGreen50, 0xFFE8F5E9)                                                                 \
    X(materialGreen200, 0xFFA5D6A7)                                                                \
    X(materialGreen400, 0xFF66BB6A)                                                                \
    X(materialGreen700, 0xFF388E3C)                                                                \
    X(materialGreen800, 0xFF2E7D32)                                                                \
    X(materialIndigo, 0xFF3F51B5)                                                                  \
    X(materialLightBlue400, 0xFF29B6F6)                                                            \
    X(materialOrange, 0xFFFF9800)                                                                  \
    X(materialOrange50, 0xFFFFF3E0)                                                                \
    X(materialOrange100, 0xFFFFE0B2)                                                               \
    X(materialOrange300, 0xFFFFB74D)                                                               \
    X(materialOrange700, 0xFFF57C00)                                                               \
    X(materialPink300, 0xFFF06292)                                                                 \
    X(materialPurple600, 0xFF8E24AA)                                                               \
    X(materialRed, 0xFFF44336)                                                                     \
    X(materialRed400, 0xFFEF5350)                                                                  \
    X(materialRed600, 0xFFE53935)                                                                  \
    X(materialRed700, 0xFFD32F2F)                                                                  \
    X(materialRed900, 0xFFB71C1C)                                                                  \
    X(materialRedDark, 0xFF8E0000)                                                                 \
    X(materialTeal, 0xFF009688)                                                                    \
    X(neutralTone10, 0xFF1A1A18)                                                                   \
    X(neutralTone17, 0xFF2C2C2C)                                                                   \
    X(neutralTone33, 0xFF555555)                                                                   \
    X(neutralTone60, 0xFF9A9A96)                                                                   \
    X(neutralTone90, 0xFFE8E7E3)                                                                   \
    X(neutralTone93, 0xFFECECEC)                                                                   \
    X(neutralTone94, 0xFFF0F0F0)                                                                   \
    X(neutralTone97, 0xFFF5F7FA)                                                                   \
    X(neutralTone98, 0xFFF8F9FB)                                                                   \
    X(neutralTone99, 0xFFFBFBFF)                                                                   \
    X(onSurfaceA31, 0x1F1C1B1F)                                                                    \
    X(orangeTone28, 0xFF854F0B)                                                                    \
    X(orangeTone33, 0xFFA64B00)                                                                    \
    X(orangeTone42, 0xFFB7791F)                                                                    \
    X(orangeTone44, 0xFFC05621)                                                                    \
    X(orange50, 0xFFFFF7ED)                                                                        \
    X(orangeTone81, 0xFFFFD7A0)                                                                    \
    X(orangeTone92, 0xFFFAEEDA)                                                                    \
    X(orangeTone96, 0xFFFFF6E9)                                                                    \
    X(orange100, 0xFFFFEDD5)                                                                       \
    X(orange200, 0xFFFED7AA)                                                                       \
    X(orange500, 0xFFF97316)                                                                       \
    X(orange600, 0xFFEA580C)                                                                       \
    X(orange700, 0xFFC2410C)                                                                       \
    X(pageBackground, 0xFFF7F6F2)                                                                  \
    X(pink500, 0xFFEC4899)                                                                         \
    X(purple100, 0xFFF3E8FF)                                                                       \
    X(redTone39, 0xFF9B2C2C)                                                                       \
    X(redTone41, 0xFFA32D2D)                                                                       \
    X(red50, 0xFFFEF2F2)                                                                           \
    X(redTone94, 0xFFFFDEDE)                                                                       \
    X(redTone95, 0xFFFCEBEB)                                                                       \
    X(redTone97, 0xFFFFF0F0)                                                                       \
    X(red100, 0xFFFEE2E2)                                                                          \
    X(red300, 0xFFFCA5A5)                                                                          \
    X(red500, 0xFFEF4444)                                                                          \
    X(red600, 0xFFDC2626)                                                                          \
    X(red800, 0xFF991B1B)                                                                          \
    X(rose50, 0xFFFFF1F2)                                                                          \
    X(rose500, 0xFFF43F5E)                                                                         \
    X(rose600, 0xFFE11D48)                                                                         \
    X(skyTone23, 0xFF003B73)                                                                       \
    X(skyTone37, 0xFF185FA5)                                                                       \
    X(skyTone48, 0xFF1E6FD9)                                                                       \
    X(skyTone86, 0xFFB8D9FF)                                                                       \
    X(skyTone87, 0xFFBEE9FF)                                                                       \
    X(skyTone90, 0xFFE3E6EA)                                                                       \
    X(skyTone94, 0xFFE6F1FB)                                                                       \
    X(skyTone95, 0xFFE3F6FF)                                                                       \
    X(skyTone96, 0xFFEBF5FF)                                                                       \
    X(sky500, 0xFF0EA5E9)                                                                          \
    X(sky600, 0xFF0284C7)                                                                          \
    X(slate50, 0xFFF8FAFC)                                                                         \
    X(slate100, 0xFFF1F5F9)                                                                        \
    X(slate200, 0xFFE2E8F0)                                                                        \
    X(slate300, 0xFFCBD5E1)                                                                        \
    X(slate400, 0xFF94A3B8)                                                                        \
    X(slate500, 0xFF64748B)                                                                        \
    X(slate600, 0xFF475569)                                                                        \
    X(slate700, 0xFF334155)                                                                        \
    X(slate800, 0xFF1E293B)                                                                        \
    X(slate900, 0xFF0F172A)                                                                        \
    X(stone100, 0xFFF5F5F4)                                                                        \
    X(tealTone15, 0xFF004D2C)                                                                      \
    X(tealTone46, 0xFF26C6A2)                                                                      \
    X(teal50, 0xFFF0FDFA)                                                                          \
    X(tealTone94, 0xFFE6FAF0)                                                                      \
    X(teal600, 0xFF0D9488)                                                                         \
    X(teal700, 0xFF0F766E)                                                                         \
    X(violetTone42, 0xFF553C9A)                                                                    \
    X(violet50, 0xFFF5F3FF)                                                                        \
    X(violetTone65, 0xFF9C6FDE)                                                                    \
    X(violetTone68, 0xFFAB7AE0)                                                                    \
    X(violetTone93, 0xFFEADBFF)                                                                    \
    X(violet300, 0xFFC4B5FD)                                                                       \
    X(violet500, 0xFF8B5CF6)                                                                       \
    X(violet600, 0xFF7C3AED)                                                                       \
    X(violet800, 0xFF5B21B6)                                                                       \
    X(whatsAppGreen, 0xFF25D366)                                                                   \
    X(whatsAppTeal, 0xFF075E54)                                                                    \
    X(white, 0xFFFFFFFF)                                                                           \
    X(whiteA0, 0x00FFFFFF)                                                                         \
    X(whiteA128, 0x80FFFFFF)                                                                       \
    X(whiteA179, 0xB3FFFFFF)                                                                       \
    X(whiteA200, 0xC8FFFFFF)                                                                       \
    X(whiteA24, 0x18FFFFFF)                                                                        \
    X(whiteA40, 0x28FFFFFF)                                                                        \
    X(zinc200, 0xFFE4E4E7)

namespace corvane {

namespace detail {
// A colour from its 0xAARRGGBB value.
constexpr QColor argb(quint32 value) {
    // The value holds alpha in its top byte, while QColor takes red, green, blue and then alpha,
    // so the bytes are picked out one by one. 0xFF3E3C98 gives red 62, green 60, blue 152 and
    // alpha 255. The masks keep each part within the 0 to 255 that QColor accepts. All eight
    // digits are needed: 0x3E3C98 alone would have alpha 0 and be fully transparent.
    return QColor(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>(value & 0xFF), static_cast<int>((value >> 24) & 0xFF));
}
} // namespace detail

// Ready-made QColor constants, fixed at compile time and used without an instance. Several names
// also exist in StandardShades or Shades with other values: blue700 is 0xFF3E3C98 here, 0xFF1976D2
// in StandardShades and 0xFF1D4ED8 in Shades. Keep the struct's name in front when moving a colour
// from one place to another.
struct AppColors final {
    // Brand
    static constexpr QColor primaryColor = detail::argb(0xFF3E3C98);
    // The blue steps of this struct are the brand's indigo, not a plain blue. This one equals
    // primaryColor, but each has its own literal, so a change of the brand colour has to be made
    // in both.
    static constexpr QColor blue700 = detail::argb(0xFF3E3C98);
    // Equal to Shades::brand600, which is the name to look for in the palette list;
    // Shades::blue600 is a different colour, 0xFF2563EB.
    static constexpr QColor blue600 = detail::argb(0xFF5452B6);
    // Equal to Shades::brand500 and to primaryMedium below.
    static constexpr QColor blue500 = detail::argb(0xFF7A78C9);
    // A second name for the value of blue500, again with its own literal; change the two together
    // if they are to stay one colour.
    static constexpr QColor primaryMedium = detail::argb(0xFF7A78C9);
    // Equal to Shades::brand200, not to Shades::blue200, which is 0xFFBFDBFE.
    static constexpr QColor blue200 = detail::argb(0xFFCBC7F0);
    // Lies between blue50 and blue200 in lightness. The palette list has no brand100, so this step
    // is found only here.
    static constexpr QColor blue100 = detail::argb(0xFFE5E3F7);
    // Equal to Shades::brand50. The palette list also has this colour at alpha 102 and 128, as
    // brand50A102 and brand50A128; this one is opaque.
    static constexpr QColor blue50 = detail::argb(0xFFF2F1FB);

    // Surfaces and lines
    static constexpr QColor background = detail::argb(0xFFF7F6F2);
    // The same value as background and as Shades::pageBackground. The three are separate literals,
    // so editing one alone would leave pages with two slightly different backgrounds.
    static constexpr QColor redesignBackground = detail::argb(0xFFF7F6F2);
    // Equal to Shades::hairline. Shades::zinc200 is close but not the same: its blue is 0xE7 where
    // this has 0xE4.
    static constexpr QColor border = detail::argb(0xFFE4E4E4);
    // A shade of its own, with no equal in the palette list; the nearest there, such as
    // neutralTone97 (0xFFF5F7FA), differ by a few steps in a channel.
    static constexpr QColor textFormFieldBackground = detail::argb(0xFFF7F8F9);
    // Equal to Shades::slate800. It is a dark line (30, 41, 59), unlike the pale border above (228
    // in each channel), so the two cannot stand in for each other.
    static constexpr QColor redesignSectionBorder = detail::argb(0xFF1E293B);

    // Text
    static constexpr QColor redText = detail::argb(0xFFF04319);
    // Full black, equal to Shades::black; the home title colour below is a softer, bluish
    // near-black.
    static constexpr QColor blackText = detail::argb(0xFF000000);
    // Red and green are 26 and blue is 46, which gives the bluish cast. No entry of the palette
    // list has this value.
    static constexpr QColor homeTitleText = detail::argb(0xFF1A1A2E); // the homes' top bar
    static constexpr QColor white = detail::argb(0xFFFFFFFF);
    // Equal to StandardShades::green and Shades::materialGreen, although it is named here for its
    // use on borders.
    static constexpr QColor greenBorder = detail::argb(0xFF4CAF50);

    // Standard shades
    static constexpr QColor grey = detail::argb(0xFF9E9E9E);
    // The grey steps from here to grey900 have the same values as the entries of those names in
    // the palette list. Spelling matters there: grey500 is the neutral 0xFF9E9E9E, while gray500
    // is the cooler and darker 0xFF6B7280.
    static constexpr QColor grey50 = detail::argb(0xFFFAFAFA);
    static constexpr QColor grey100 = detail::argb(0xFFF5F5F5);
    static constexpr QColor grey200 = detail::argb(0xFFEEEEEE);
    static constexpr QColor grey300 = detail::argb(0xFFE0E0E0);
    static constexpr QColor grey400 = detail::argb(0xFFBDBDBD);
    // The same value as grey above, which is the family's middle step under its short name.
    static constexpr QColor grey500 = detail::argb(0xFF9E9E9E);
    static constexpr QColor grey600 = detail::argb(0xFF757575);
    static constexpr QColor grey700 = detail::argb(0xFF616161);
    static constexpr QColor grey800 = detail::argb(0xFF424242);
    static constexpr QColor grey900 = detail::argb(0xFF212121);
    // Equal to Shades::materialGreen700. Shades::green700 is another green, 0xFF15803D, so the
    // prefix "material" has to be added when going from this name to the palette.
    static constexpr QColor green700 = detail::argb(0xFF388E3C);
    // Has no equal in the palette list: its material orange steps are 50, 100, 300 and 700 besides
    // the plain one, and Shades::orange200 is the paler 0xFFFED7AA.
    static constexpr QColor orange200 = detail::argb(0xFFFFCC80);
    // Equal to Shades::materialOrange700; Shades::orange700 is the much darker 0xFFC2410C.
    static constexpr QColor orange700 = detail::argb(0xFFF57C00);
    // Equal to Shades::materialRed700. The palette list has no plain red700, so that name would
    // not compile with Shades.
    static constexpr QColor red700 = detail::argb(0xFFD32F2F);
};

// The toolkit's standard shades, with their standard values: those of the toasts, and the
// swatches and tints of the lookup helpers (activity actions, vehicle colours).
struct StandardShades final {
    // These constants are QColor values like those of AppColors, while Shades holds plain QRgb
    // numbers; code that moves from one to the other has to convert.
    static constexpr QColor white = detail::argb(0xFFFFFFFF);
    static constexpr QColor black = detail::argb(0xFF000000);
    // Equal to AppColors::grey and to step 500 of the grey family.
    static constexpr QColor grey = detail::argb(0xFF9E9E9E);
    // Equal to AppColors::grey600, and not to Shades::gray600, which is the bluish 0xFF4B5563.
    static constexpr QColor grey600 = detail::argb(0xFF757575);
    // Equal to Shades::materialBlue; this is a true blue, unlike the blue steps of AppColors.
    static constexpr QColor blue = detail::argb(0xFF2196F3);
    // Brown and the yellow after it have no equal in the palette list, so a style sheet cannot get
    // them from a shade name there.
    static constexpr QColor brown = detail::argb(0xFF795548);
    static constexpr QColor yellow = detail::argb(0xFFFFEB3B);
    // Equal to Shades::materialOrange; Shades::orange500 is the redder 0xFFF97316.
    static constexpr QColor orange = detail::argb(0xFFFF9800);
    // Equal to Shades::materialBlueGrey.
    static constexpr QColor blueGrey = detail::argb(0xFF607D8B);
    // Equal to Shades::materialDeepPurple.
    static constexpr QColor deepPurple = detail::argb(0xFF673AB7);
    // Brighter than red below: 0xFF5252 against 0xF44336, higher in each channel. It has no equal
    // in the palette list.
    static constexpr QColor redAccent = detail::argb(0xFFFF5252);
    // Equal to Shades::materialTeal; the teal600 and teal700 of the palette are other colours.
    static constexpr QColor teal = detail::argb(0xFF009688);
    // The palette list has only the lighter step of this family, materialCyan400 (0xFF26C6DA), and
    // not this value.
    static constexpr QColor cyan = detail::argb(0xFF00BCD4);
    // The palette list has only the lighter materialDeepOrange300 (0xFFFF8A65), and not this
    // value.
    static constexpr QColor deepOrange = detail::argb(0xFFFF5722);
    // Equal to Shades::materialIndigo; Shades::indigo500 is the brighter 0xFF6366F1.
    static constexpr QColor indigo = detail::argb(0xFF3F51B5);
    // Equal to Shades::materialRed, while Shades::red500 is 0xFFEF4444. The two are close enough
    // to be mistaken for each other on a screen.
    static constexpr QColor red = detail::argb(0xFFF44336);
    // A pink tint with no equal in the palette list; Shades::red50 is the paler 0xFFFEF2F2.
    static constexpr QColor red50 = detail::argb(0xFFFFEBEE);
    // The value of AppColors::greenBorder and Shades::materialGreen as well.
    static constexpr QColor green = detail::argb(0xFF4CAF50);
    // Equal to Shades::materialGreen50; Shades::green50 is the paler 0xFFF0FDF4.
    static constexpr QColor green50 = detail::argb(0xFFE8F5E9);
    // Equal to Shades::materialBlue50. The name blue50 has three values in this header: 0xFFE3F2FD
    // here, the brand tint 0xFFF2F1FB in AppColors and 0xFFEFF6FF in Shades.
    static constexpr QColor blue50 = detail::argb(0xFFE3F2FD);
    // Not the blue300 of Shades, which is the paler 0xFF93C5FD.
    static constexpr QColor blue300 = detail::argb(0xFF64B5F6);
    // Not the brand's blue700 of AppColors, which is the indigo 0xFF3E3C98.
    static constexpr QColor blue700 = detail::argb(0xFF1976D2);
    // Not the blue900 of Shades, 0xFF1E3A8A, which is what VehicleSwatches::metallicBlue uses.
    static constexpr QColor blue900 = detail::argb(0xFF0D47A1);
};

// The shades by name. Widgets use a role (ThemeColors) where one fits and a shade here where a
// card or screen has a colour of its own; style sheets name them as "@name" (see themed()).
struct Shades final {
// Turns one entry of the palette list into one constant: X(amber50, 0xFFFFFBEB) becomes "static
// constexpr QRgb amber50 = 0xFFFFFBEB;". QRgb has the same byte order as the list, so no unpacking
// is needed. To make a QColor of a shade with an alpha, use QColor::fromRgba() or detail::argb():
// the QColor constructor that takes a QRgb ignores alpha, and blackA20 (0x14000000) would come out
// as solid black.
#define VELKORA_SHADE_CONSTANT(shade, value) static constexpr QRgb shade = value;
    // Takes no semicolon, since each expanded entry brings its own. A new entry in the list
    // becomes a constant here with no further edit, and a name listed twice fails to compile.
    // Every line of the list but the last must end in a backslash, and a "//" comment inside it
    // would swallow the entries after it. The number after "A" is decimal while the value is
    // hexadecimal: in blackA140 the alpha byte 0x8C is 8 * 16 + 12 = 140.
    VELKORA_PALETTE_SHADES(VELKORA_SHADE_CONSTANT)
#undef VELKORA_SHADE_CONSTANT
};

// Named tables: the colour sets that go with a value of the data.

// The header colour of a branch by its kind; any other kind takes the accent role.
struct BranchKindColors final {
    // This and the tables after it name entries of Shades instead of repeating numbers, so a value
    // changed in the palette list reaches them too. They must stay below Shades, whose constants
    // have to be defined before they can be used here.
    static constexpr QRgb shop = Shades::violet600;
    // This is 0xFFEA580C; neither AppColors nor StandardShades has an orange600 to confuse it
    // with.
    static constexpr QRgb garage = Shades::orange600;
};

// The vehicle colour swatches that have no standard shade of their own (the others are
// StandardShades).
struct VehicleSwatches final {
    // Both silvers come from the cool gray family: this one is (229, 231, 235).
    static constexpr QRgb lightSilver = Shades::gray200;
    // One step down from lightSilver, at (209, 213, 219). The two differ by 20 or less in each
    // channel, so a swatch needs its label or outline to tell them apart.
    static constexpr QRgb darkSilver = Shades::gray300;
    // The navy of Shades, (30, 58, 138), and not StandardShades::blue900, which is (13, 71, 161).
    static constexpr QRgb metallicBlue = Shades::blue900;
    // The only lime step in the palette list apart from limeTone91; at (63, 98, 18) it has very
    // little blue, which makes it read as olive.
    static constexpr QRgb oliveGreen = Shades::lime800;
    // Spelled with "gray": (75, 85, 99) leans to blue, while grey600 would be the neutral (117,
    // 117, 117).
    static constexpr QRgb steelGrey = Shades::gray600;
    // From the slate family, (148, 163, 184): lighter than steelGrey and with a stronger lean to
    // blue.
    static constexpr QRgb silverBlue = Shades::slate400;
};

// The chip of an account group in the suggestion rows: fill, text and border.
struct AccountGroupChip final {
    // The chips below are filled by position, in the order fill, text, border. All three fields
    // have the same type, so swapped values compile without a warning and show only on the screen.
    QRgb fill;
    // Second here but first in StatTilePalette; keep that in mind when copying a row from one
    // table to the other.
    QRgb text;
    // In each of the four chips this is a step 200 shade, darker than the fill and far lighter
    // than the text.
    QRgb border;
};

// Account group chips by the group's main group (trading; profit and loss; balance sheet;
// any other).
struct AccountGroupChips final {
    // Pale blue 0xFFEFF6FF under dark blue 0xFF1E40AF, with the border 0xFFBFDBFE between them.
    // These are the blues of Shades; the names of the same steps in AppColors would give the
    // brand's indigo tints.
    static constexpr AccountGroupChip trading{Shades::blue50, Shades::blue800, Shades::blue200};
    // The text is step 700 here and in balanceSheet, where trading uses 800. The green is
    // 0xFF15803D, not AppColors::green700.
    static constexpr AccountGroupChip profitAndLoss{Shades::green50, Shades::green700,
                                                    Shades::green200};
    // Text 0xFFC2410C and border 0xFFFED7AA; both names exist in AppColors too, with different
    // oranges (0xFFF57C00 and 0xFFFFCC80).
    static constexpr AccountGroupChip balanceSheet{Shades::orange50, Shades::orange700,
                                                   Shades::orange200};
    // The fallback chip starts at step 100 for its fill, not 50 as the others do, so fill
    // (0xFFF1F5F9) and border (0xFFE2E8F0) lie closer together.
    static constexpr AccountGroupChip other{Shades::slate100, Shades::slate600, Shades::slate200};
};

// A stat tile's palette: the text, the border and the two ends of the fill's gradient.
struct StatTilePalette final {
    // The palettes below are filled by position too: text, border, start, end. The text comes
    // first here, not the fill.
    QRgb text;
    // Drawn as one flat colour, while the fill runs between the two shades that follow.
    QRgb border;
    // In every palette below this is the lighter end of the fill: no channel of it is lower than
    // the same channel of end. A new palette with the two swapped would shade the other way from
    // its neighbours.
    QRgb start;
    // The deeper end, still pale enough for the dark text. For one flat fill, give start and end
    // the same shade.
    QRgb end;
};

// The stat tile palettes by the tile's title; `plain` for any other title.
struct StatTilePalettes final {
    // The fill goes from 0xFFE3F6FF to 0xFFBEE9FF: red drops from 227 to 190 and green from 246 to
    // 233 while blue stays at 255, so the tile deepens without turning grey.
    static constexpr StatTilePalette sales{Shades::skyTone23, Shades::blue300, Shades::skyTone95,
                                           Shades::skyTone87};
    // The start comes from the purple family and the rest from violet; 0xFFF3E8FF to 0xFFEADBFF is
    // a small step, so the gradient is faint.
    static constexpr StatTilePalette purchase{Shades::violet800, Shades::violet300,
                                              Shades::purple100, Shades::violetTone93};
    // Red stays at 255 along the fill while green and blue fall together from 240 to 222.
    static constexpr StatTilePalette gstExpenses{Shades::red800, Shades::red300, Shades::redTone97,
                                                 Shades::redTone94};
    // Mixes the two grey families on purpose of position: text and border are the cool "gray"
    // shades, while the fill is the neutral "grey", from 245 to 224 in all channels. Changing one
    // spelling changes the tint.
    static constexpr StatTilePalette journal{Shades::gray700, Shades::gray300, Shades::grey100,
                                             Shades::grey300};
    // Shares its text and border with activePlans, so only the fills tell the two tiles apart; the
    // border is shared with customer as well.
    static constexpr StatTilePalette receipt{Shades::emerald800, Shades::greenTone81,
                                             Shades::greenTone94, Shades::greenTone91};
    // The fill ends in greenTone91v2 (0xFFDFF5D9), a yellower green than the greenTone91
    // (0xFFDFF3E8) that ends the receipt fill. The suffix is all that separates the two names.
    static constexpr StatTilePalette activePlans{Shades::emerald800, Shades::greenTone81,
                                                 Shades::greenTone95, Shades::greenTone91v2};
    // Has the widest drop in one channel among these fills: blue falls from 224 to 178 between
    // start and end, which gives the tile its warm lower tone.
    static constexpr StatTilePalette payment{Shades::amber800, Shades::orangeTone81,
                                             Shades::materialOrange50, Shades::materialOrange100};
    // The border is the same as that of payment, so the two read as a pair; the text is the more
    // orange 0xFFA64B00, and the fill is paler at both ends.
    static constexpr StatTilePalette duePayment{Shades::orangeTone33, Shades::orangeTone81,
                                                Shades::orangeTone96, Shades::orange100};
    // Shares its dark blue text with sales. The border and fill differ: the fill ends in
    // 0xFFDBEAFE, where that of sales ends in the stronger 0xFFBEE9FF.
    static constexpr StatTilePalette jobCard{Shades::skyTone23, Shades::skyTone86,
                                             Shades::skyTone96, Shades::blue100};
    // The same border as receipt with a darker text, 0xFF004D2C. In the fill green stays at 250
    // while red falls from 230 to 209 and blue from 240 to 229.
    static constexpr StatTilePalette customer{Shades::tealTone15, Shades::greenTone81,
                                              Shades::tealTone94, Shades::emerald100};
    // The fallback has to suit a title nobody planned for, so it is close to neutral: slate text
    // on a fill that moves by at most 7 in a channel, from 0xFFF8F9FB to 0xFFF1F5F9.
    static constexpr StatTilePalette plain{Shades::slate800, Shades::skyTone90,
                                           Shades::neutralTone98, Shades::slate100};
};

} // namespace corvane
