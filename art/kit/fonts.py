"""The typefaces of the station, all from Debian's packages."""

_FONTS = "/usr/share/fonts"

SIGN = f"{_FONTS}/opentype/b612/B612-Bold.otf"
SCREEN = f"{_FONTS}/opentype/b612/B612Mono-Bold.otf"
STENCIL = f"{_FONTS}/opentype/bebas-neue/BebasNeue-Bold.otf"
POSTER = f"{_FONTS}/opentype/league-spartan/LeagueSpartan-Bold.otf"
TYPEWRITER = f"{_FONTS}/opentype/courier-prime/Courier Prime Bold.otf"
BOOK = f"{_FONTS}/opentype/urw-base35/C059-Roman.otf"
BOOK_BOLD = f"{_FONTS}/opentype/urw-base35/C059-Bold.otf"
BOOK_ITALIC = f"{_FONTS}/opentype/urw-base35/C059-Italic.otf"
PENCIL = f"{_FONTS}/truetype/klee/KleeOne-SemiBold.ttf"
MARKER = f"{_FONTS}/truetype/yusei-magic/YuseiMagic-Regular.ttf"
SCRAWL = f"{_FONTS}/truetype/fifthhorseman/dkgBd.ttf"
#: Has arrows, card suits, signs of the zodiac and the like.
SYMBOLS = f"{_FONTS}/truetype/dejavu/DejaVuSans-Bold.ttf"
