#!/usr/bin/python3
"""Every catalogue against its source and the glossary, as far as a machine can read them:
the glossary's word in each entry that names one of its terms, det as det, the placeholders,
the option names and the numerus forms as the source has them, the menu's names in --help,
two messages in two phrases,
no plural word after a number of degrees where a decimal would need another form, and in
Arabic the left-to-right runs in isolates, so that each line takes its direction from its
Arabic.

GlossaryTest.py SOURCE_DIR. Prints one line per fault and exits 1 if there was any."""
import re
import sys
import unicodedata
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(sys.argv[1])
LANGUAGES = ["de", "fr", "es", "pt_BR", "pl", "uk", "ar"]
# How many plural forms Qt's numerus gives each language.
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "pt_BR": 2, "pl": 3, "uk": 3, "ar": 6}
# Where a stem may stand inside a word: German compounds, Arabic's attached articles and
# prepositions. Elsewhere a stem starts a word.
INSIDE_WORDS = {"de", "ar"}

# (the glossary's English, what names the term in a source, its stems in each language:
# the first as the glossary writes it, the others its inflections and plurals, and which
# entries name the term otherwise, "PNG pictures" being a kind of file, not the picture).
TERMS = [
    ("determinant", r"\bdeterminant\b", {"de": ["Determinante"], "fr": ["déterminant"], "es": ["determinante"],
     "pt_BR": ["determinante"], "pl": ["wyznacznik"], "uk": ["визначник"], "ar": ["محدد"]}, None),
    ("matrix", r"\bmatrix\b", {"de": ["Matrix"], "fr": ["matrice"], "es": ["matriz"], "pt_BR": ["matriz"],
     "pl": ["macierz"], "uk": ["матриц"], "ar": ["مصفوف"]}, None),
    ("entry (a, b, c, d of the matrix)", r"\bentry\b|\bentries\b", {"de": ["Eintr"], "fr": ["coefficient"],
     "es": ["coeficiente"], "pt_BR": ["coeficiente"], "pl": ["współczynnik"], "uk": ["елемент"],
     "ar": ["عنصر", "عناصر"]}, None),
    ("orientation kept", r"orientation kept", {"de": ["bleibt", "erhalten"], "fr": ["conservée"],
     "es": ["conservada"], "pt_BR": ["mantida"], "pl": ["zachowana"], "uk": ["зберігається"],
     "ar": ["التوجيه محفوظ", "والتوجيه محفوظ"]}, None),
    ("orientation reversed", r"orientation reversed", {"de": ["umgekehrt"], "fr": ["inversée"],
     "es": ["invertida"], "pt_BR": ["invertida"], "pl": ["odwrócona"], "uk": ["протилежн"],
     "ar": ["التوجيه معكوس", "والتوجيه معكوس"]}, None),
    ("area", r"\bareas?\b", {"de": ["Flächeninhalt"], "fr": ["aire"], "es": ["área"], "pt_BR": ["área"],
     "pl": ["pol"], "uk": ["площ"], "ar": ["مساح"]}, None),
    ("unit vector", r"\bunit vectors?\b", {"de": ["Einheitsvektor"], "fr": ["unitaire"], "es": ["unitario"],
     "pt_BR": ["unitário"], "pl": ["wektor"], "uk": ["вектор"], "ar": ["متجه"]}, None),
    ("unit square", r"\bunit square\b", {"de": ["Einheitsquadrat"], "fr": ["carré unité"],
     "es": ["cuadrado unidad"], "pt_BR": ["quadrado unitário"], "pl": ["kwadrat"], "uk": ["квадрат"],
     "ar": ["مربع الوحدة"]}, None),
    ("corner (A, B, C of the triangle)", r"\bcorners?\b", {"de": ["Eckpunkt"], "fr": ["sommet"],
     "es": ["vértice"], "pt_BR": ["vértice"], "pl": ["wierzch"], "uk": ["вершин"], "ar": ["رأس", "رؤوس"]}, None),
    ("path (of a corner)", r"\bcorner paths\b", {"de": ["Bahn"], "fr": ["trajectoire"], "es": ["trayectoria"],
     "pt_BR": ["trajetória"], "pl": ["tor"], "uk": ["траєкторі"], "ar": ["مسار"]}, None),
    ("path (from the identity to the map)", r"\bpath from the identity\b", {"de": ["Weg"], "fr": ["chemin"],
     "es": ["camino"], "pt_BR": ["caminho"], "pl": ["drog"], "uk": ["шлях"], "ar": ["مسار"]}, None),
    ("origin", r"\borigin\b", {"de": ["Ursprung"], "fr": ["origine"], "es": ["origen"], "pt_BR": ["origem"],
     "pl": ["początek układu"], "uk": ["початок координат"], "ar": ["الأصل"]}, None),
    ("x-axis", r"\bx-axis\b", {"de": ["x-Achse"], "fr": ["axe des abscisses"], "es": ["eje x"],
     "pt_BR": ["eixo x"], "pl": ["oś x", "osi x"], "uk": ["вісь x", "осі x"], "ar": ["محور السينات"]}, None),
    ("y-axis", r"\by-axis\b", {"de": ["y-Achse"], "fr": ["axe des ordonnées"], "es": ["eje y"],
     "pt_BR": ["eixo y"], "pl": ["oś y", "osi y"], "uk": ["вісь y", "осі y"], "ar": ["محور الصادات"]}, None),
    ("map (linear map)", r"\bmaps?\b", {"de": ["Abbildung"], "fr": ["application"], "es": ["aplicaci"],
     "pt_BR": ["transformaç"], "pl": ["przekształce"], "uk": ["відображен"], "ar": ["تحويل"]}, None),
    ("identity", r"\bidentity\b", {"de": ["Identität"], "fr": ["identité"], "es": ["identidad"],
     "pt_BR": ["identidade"], "pl": ["identycznoś"], "uk": ["тотожн"], "ar": ["المحايد"]}, None),
    ("inverse", r"\binverse\b", {"de": ["Umkehrabbildung"], "fr": ["inverse"], "es": ["inversa"],
     "pt_BR": ["inversa"], "pl": ["odwrotn"], "uk": ["оберн"], "ar": ["المعكوس", "معكوس"]}, None),
    ("rotation", r"\brotation\b", {"de": ["Drehung"], "fr": ["rotation"], "es": ["giro"], "pt_BR": ["rotação"],
     "pl": ["obr"], "uk": ["поворот"], "ar": ["دوران"]}, None),
    ("flip (the movie)", r"\bflip\b", {"de": ["Spiegelung"], "fr": ["retournement"], "es": ["volteo"],
     "pt_BR": ["reflexão"], "pl": ["odbici"], "uk": ["віддзеркален"], "ar": ["انعكاس"]}, None),
    ("scaling (the movie; uniform scaling)", r"\bscaling\b", {"de": ["Streckung"], "fr": ["homothétie"],
     "es": ["homotecia"], "pt_BR": ["homotetia"], "pl": ["jednokładnoś"], "uk": ["гомотеті"],
     "ar": ["تحاك"]}, None),
    ("stretch (along an axis)", r"\bstretch\b", {"de": ["Streckung"], "fr": ["étirement"],
     "es": ["estiramiento"], "pt_BR": ["dilataç"], "pl": ["rozciąg"], "uk": ["розтяг"], "ar": ["تمدد"]}, None),
    ("shear", r"\bshear\b", {"de": ["Scherung"], "fr": ["cisaillement"], "es": ["cizallamiento"],
     "pt_BR": ["cisalhamento"], "pl": ["ścinani"], "uk": ["зсув"], "ar": ["قص"]}, None),
    ("reflection", r"\breflection\b", {"de": ["Spiegelung"], "fr": ["symétrie"], "es": ["simetría"],
     "pt_BR": ["reflexão"], "pl": ["symetri"], "uk": ["симетрі"], "ar": ["انعكاس"]}, None),
    ("projection", r"\bprojection\b", {"de": ["Projektion"], "fr": ["projection"], "es": ["proyección"],
     "pt_BR": ["projeç"], "pl": ["rzut"], "uk": ["проєкці"], "ar": ["إسقاط"]}, None),
    ("eigenvalue", r"\beigenvalues?\b", {"de": ["Eigenwert"], "fr": ["valeur propre", "valeurs propres"],
     "es": ["valor propio", "valores propios"], "pt_BR": ["autovalor"], "pl": ["wartość własna", "wartości własn"],
     "uk": ["власне значення", "власні значення", "власних значень"], "ar": ["ذاتي"]}, None),
    ("parameter (of a movie, of a ready-made map)", r"\bparameter\b", {"de": ["Parameter"], "fr": ["paramètre"],
     "es": ["parámetro"], "pt_BR": ["parâmetro"], "pl": ["parametr"], "uk": ["параметр"], "ar": ["وسيط"]}, None),
    ("picture", r"\bpictures?\b", {"de": ["Bild"], "fr": ["image"], "es": ["imagen"], "pt_BR": ["imagem"],
     "pl": ["rysun"], "uk": ["малюн"], "ar": ["صور"]}, r"PNG pictures"),
    ("drawing window", r"\bdrawing window\b", {"de": ["Zeichenfenster"], "fr": ["fenêtre de dessin"],
     "es": ["ventana de dibujo"], "pt_BR": ["janela de desenho"], "pl": ["rysunku"], "uk": ["малюнка"],
     "ar": ["نافذة الرسم"]}, None),
    ("movie", r"\bmovies?\b", {"de": ["Film"], "fr": ["film"], "es": ["película"], "pt_BR": ["filme"],
     "pl": ["film"], "uk": ["фільм"], "ar": ["فيلم", "أفلام"]}, None),
    ("frame", r"\bframes?\b", {"de": ["Bild"], "fr": ["image"], "es": ["fotograma"], "pt_BR": ["quadro"],
     "pl": ["klat"], "uk": ["кадр"], "ar": ["إطار"]}, r"page's frame"),
    ("pause", r"\bpause[sd]?\b", {"de": ["anhalt", "angehalt"], "fr": ["pause"], "es": ["pausa"],
     "pt_BR": ["paus"], "pl": ["wstrzym"], "uk": ["призупин", "пауз"], "ar": ["مؤقت", "موقوف"]}, None),
    ("speed slider", r"\bspeed slider\b", {"de": ["Geschwindigkeitsregler"], "fr": ["curseur de vitesse"],
     "es": ["control de velocidad"], "pt_BR": ["controle de velocidade"], "pl": ["suwak szybkości"],
     "uk": ["повзун"], "ar": ["منزلق السرعة"]}, None),
    ("export", r"\bexports?\b", {"de": ["Export"], "fr": ["export"], "es": ["export"], "pt_BR": ["export"],
     "pl": ["eksport", "eksporci"], "uk": ["експорт"], "ar": ["تصدير"]}, None),
]

# What a menu and a window are named: --help names them the same way.
MENU_NAMES = [("Views", "Unit Vectors"), ("Views", "Unit Square"), ("Views", "Corner Names"),
              ("Views", "Corner Paths"), ("Numbers", "Numbers"), ("Description", "Your Map")]
HELP = "A triangle in a labelled coordinate system"

# Words for degrees whose form hangs on the number before them; a decimal takes yet another.
DEGREE_WORDS = {"pl": r"stop(ień|nie|ni|nia)", "uk": r"градус", "ar": r"درج"}

ISOLATES = {"\u2066": "LRI", "\u2067": "RLI", "\u2068": "FSI"}
PDI = "\u2069"

faults = []


def fault(language, context, source, what):
    faults.append(what)
    print("FAULT: %s [%s] %r: %s" % (language, context, source[:70], what))


def normal(text, language):
    """The text as the glossary's stems are matched: case folded, the Arabic without its
    vowel marks and its tatweel."""
    text = text.casefold()
    if language == "ar":
        text = "".join(c for c in text if not ("\u064B" <= c <= "\u065F" or c in "\u0670\u0640"))
    return text


def holds(text, stem, language):
    text, stem = normal(text, language), normal(stem, language)
    if language in INSIDE_WORDS:
        return stem in text
    return re.search(r"(?<!\w)" + re.escape(stem), text) is not None


def named(source):
    """The source without what names no term: the options, their values and the designed
    windows' buttons, which stay in English."""
    text = re.sub(r"--[\w-]+|\b\w+:\w+\b|\"[^\"]*\"", " ", source)
    return text.replace("Triangle, Movies, Exit", " ")


def glossary():
    """Each row of the glossary's tables by its English: the eight languages' words."""
    rows = {}
    header = None
    for line in (ROOT / "docs" / "glossary.md").read_text(encoding="utf-8").splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if not line.startswith("|") or set(line) <= set("|- "):
            continue
        if cells[0] == "English":
            header = cells
            continue
        if header:
            rows[cells[0]] = dict(zip(header[1:], cells[1:]))
    return rows


def entries(language):
    path = ROOT / "src" / "translations" / ("geomovies_%s.ts" % language)
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")]
            yield (name, message.findtext("source"), message.get("numerus") == "yes",
                   forms if forms else [translation.text or ""])


def first_strong(text):
    """The first strong letter's class outside isolates, as the bidirectional algorithm takes a
    paragraph's direction: L, R or AL; None if there is none."""
    depth = 0
    for c in text:
        if c in ISOLATES:
            depth += 1
        elif c == PDI:
            depth = max(depth - 1, 0)
        elif depth == 0 and unicodedata.bidirectional(c) in ("L", "R", "AL"):
            return unicodedata.bidirectional(c)
    return None


def isolated_spans(text):
    """The parts of the text inside isolates; a fault if they do not pair up."""
    spans, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in ISOLATES:
            if depth == 0:
                start = i
            depth += 1
        elif c == PDI:
            depth -= 1
            if depth < 0:
                return None
            if depth == 0:
                spans.append((start, i))
    return spans if depth == 0 else None


def check_against_source(language, context, source, numerus, forms):
    for text in forms:
        if sorted(set(re.findall(r"%\d+", text))) != sorted(set(re.findall(r"%\d+", source))):
            fault(language, context, source, "placeholders %s, the source's %s" % (
                sorted(set(re.findall(r"%\d+", text))), sorted(set(re.findall(r"%\d+", source)))))
        for token in re.findall(r"--[\w-]+|\b[A-Z]+:[A-Z]+\b|\bFILE\.\w+", source):
            if token not in text:
                fault(language, context, source, "the option's name %s is missing" % token)
        if len(re.findall(r"\bdet\b", text)) != len(re.findall(r"\bdet\b", source)):
            fault(language, context, source, "det is not written det: %r" % text)
        if language in DEGREE_WORDS and re.search(r"%\d+\s*" + DEGREE_WORDS[language], text):
            fault(language, context, source, "a number of degrees with a plural word: %r" % text)
    if numerus and len(forms) != PLURAL_FORMS[language]:
        fault(language, context, source, "%d numerus forms where the language has %d" % (
            len(forms), PLURAL_FORMS[language]))


def check_terms(language, context, source, forms, words):
    text = " ".join(forms)
    for english, pattern, stems, unless in TERMS:
        if not re.search(pattern, named(source), re.IGNORECASE):
            continue
        if unless and re.search(unless, source):
            continue
        if not any(holds(text, stem, language) for stem in stems[language]):
            fault(language, context, source, "'%s' is not the glossary's %r: %r" % (
                english, words[english][language], text))


def check_arabic(context, source, text):
    spans = isolated_spans(text)
    if spans is None:
        fault("ar", context, source, "isolates that do not pair up: %r" % text)
        return
    if "\u200E" in text or "\u200F" in text:
        fault("ar", context, source, "a direction mark where an isolate belongs: %r" % text)
    if context in ("CommandLine", "Messages"):
        for match in re.finditer(r"--[\w-]+|\bFILE\.\w+|\b[A-Z]+:[A-Z]+\b", text):
            if not any(a < match.start() and match.end() <= b for a, b in spans):
                fault("ar", context, source, "%s stands outside an isolate" % match.group())
    # Each line of a text with Arabic in it takes its direction from its Arabic.
    for line in text.split("\n"):
        if re.search(r"[\u0600-\u06FF]", line) and first_strong(line) == "L":
            fault("ar", context, source, "the line reads left to right: %r" % line)


def main():
    words = glossary()
    for english, _, stems, _ in TERMS:
        if english not in words:
            faults.append(english)
            print("FAULT: the glossary has no row '%s'" % english)
            continue
        for language in LANGUAGES:
            if not holds(words[english][language], stems[language][0], language):
                faults.append(english)
                print("FAULT: %s: the glossary's '%s' is %r, not %r" % (
                    language, english, words[english][language], stems[language][0]))
    if faults:
        return
    for language in LANGUAGES:
        catalogue = {(c, s): forms for c, s, _, forms in entries(language)}
        for context, source, numerus, forms in entries(language):
            check_against_source(language, context, source, numerus, forms)
            check_terms(language, context, source, forms, words)
            if language == "ar":
                for text in forms:
                    check_arabic(context, source, text)
        # Two failures are two different things: their messages keep two phrases.
        said = {}
        for (context, source), forms in catalogue.items():
            if context in ("Messages", "CommandLine"):
                if forms[0] in said:
                    fault(language, context, source, "the same words as %r: %r" % (said[forms[0]], forms[0]))
                said[forms[0]] = source
        helps = [forms[0] for (c, s), forms in catalogue.items() if c == "CommandLine" and s.startswith(HELP)]
        for context, name in MENU_NAMES:
            menu = catalogue[(context, name)][0].rstrip("\u2026")
            if not helps or menu not in helps[0]:
                fault(language, "CommandLine", HELP, "--help does not name %r as the menu does" % menu)
        for name in ("Unit Vectors", "Unit Square", "Corner Names", "Corner Paths"):
            listed = catalogue[("Views", name.lower())][0]
            if listed.casefold() != catalogue[("Views", name)][0].casefold():
                fault(language, "Views", name.lower(), "the spoken list names it %r" % listed)


main()
sys.exit(1 if faults else 0)
