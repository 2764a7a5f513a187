"""The speech synthesisers. To use better voices, replace `speak`."""

import re
import subprocess
import tempfile
import unicodedata
from pathlib import Path

from sound import files

#: Her last word is cut off, in a way that no spelling gives.
_TAMSEL = """(begin (voice_cmu_us_slt_arctic_hts) (lex.add.entry '("shih" nil (((sh ih) 1)))))"""

#: For each voice of the script: a command that reads text and is given the file to write, and the
#: sox effects that finish the casting.
_CAST = {
    "tamsel": (["text2wave", "-eval", _TAMSEL], ["bass", -5, 250, "treble", 3]),
    "pell": (["flite", "-voice", "rms"], ["speed", 0.98]),
    "renwick": (["flite", "-voice", "awb", "--setf", "duration_stretch=1.08"], []),
    "lusk": (["flite", "-voice", "kal16", "--setf", "int_f0_target_mean=128"], ["speed", 1.05]),
    "caterer": (["flite", "-voice", "slt"], ["pitch", 220]),
}

#: Words that the synthesisers would get wrong.
_RESPELT = {"Kelvane": "Kell-vain", "Ines": "Ee-ness", "Marit": "Mahrit", "Ow": "Aow", "ow": "aow"}

#: The synthesisers let some syllables jump out; this halves whatever passes -20 dB.
_EVEN_OUT = ["compand", "0.003,0.08", "6:-70,-70,-20,-20,0,-10", 0, -20]

#: Beyond this, hurrying a voice garbles it.
_GREATEST_HURRY = 1.3


def speak(voice, words, within=None):
    """The words as a dry clip with no silence round it, lasting at most `within` seconds."""
    command, casting = _CAST[voice]
    trim = ["silence", 1, 0.005, "0.3%", "reverse"] * 2
    with tempfile.TemporaryDirectory() as folder:
        text, wave = Path(folder, "words.txt"), Path(folder, "words.wav")
        text.write_text(_pronounceable(words) + "\n")
        subprocess.run([*command, text, "-o", wave], check=True)
        effects = ["gain", -9, *casting, "norm", -3, *trim, *_EVEN_OUT]
        clip = files.read(wave, *effects)
        hurry = clip.seconds / within if within else 1
        if hurry > _GREATEST_HURRY:
            raise ValueError(f"{voice} cannot say {words!r} in {within:.1f} s")
        return (files.read(wave, *effects, "tempo", "-s", hurry) if hurry > 1 else clip).faded()


def _pronounceable(words):
    respelt = re.sub(r"\w+", lambda word: _RESPELT.get(word[0], word[0]), words)
    return unicodedata.normalize("NFKD", respelt).encode("ascii", "ignore").decode()
