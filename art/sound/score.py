"""Written music, played by FluidSynth on sampled instruments.

A part is a string of notes: `D4` lasts a beat, `F#4:3` three, `D3+A3:2` is a chord and `-:2` a rest.
Bar lines (`|`) are only for the reader.
"""

import re
import subprocess
import tempfile
from pathlib import Path

from sound import chance, files
from sound.loudness import RATE

#: General MIDI's numbers.
PIANO, CELESTA, MUSIC_BOX, VIBRAPHONE = 0, 8, 10, 11
PLUCKED_BASS, CELLO, PIZZICATO, HARP, STRINGS = 32, 42, 45, 46, 49
HORN, CLARINET, WARM_PAD, BOWED_GLASS = 60, 71, 89, 92

_SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_TICKS_A_BEAT = 480
_RELEASE_BEATS = 4
#: A player is never quite on the beat.
_MOST_BEATS_LATE = 0.035


def pitch_of(note):
    """In hertz, so that effects can be in tune with the music."""
    return 440 * 2 ** ((_key(note) - 69) / 12)


def play(instrument, tempo, part, touch=60, hold=0.05):
    """`tempo` is in beats a minute, `touch` from 1 to 127, and each note is held for `hold` beats
    beyond its length, as by a pedal."""
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder, "part.mid"), Path(folder, "part.wav")
        _write_midi(midi, instrument, tempo, _key_strokes(part, touch, hold))
        dry = ["--reverb=no", "--chorus=no", f"--sample-rate={RATE}", "-O", "float"]
        subprocess.run(["fluidsynth", "-niq", *dry, "-F", wave, _SOUND_FONT, midi], check=True)
        return files.read(wave, channels=2)


def _key(note):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return 12 * (int(octave) + 1) + _SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def _key_strokes(part, touch, hold):
    """Each as (beat, key, velocity), in order. A velocity of 0 lets the key go."""
    strokes, beat, releases = [], 0, {}
    for word in part.replace("|", " ").split():
        chord, _, length = word.partition(":")
        length = float(length or 1)
        for key in map(_key, chord.split("+") if chord != "-" else ()):
            if key in releases:
                strokes.append((min(releases[key], beat), key, 0))
            late = chance.between(0.005, _MOST_BEATS_LATE)
            strokes.append((beat + late, key, round(chance.about(touch, 0.12))))
            releases[key] = beat + length + hold
        beat += length
    return sorted(strokes + [(end, key, 0) for key, end in releases.items()])


def _write_midi(file, instrument, tempo, strokes):
    import mido

    track = mido.MidiTrack()
    track.append(mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(tempo)))
    track.append(mido.Message("program_change", program=instrument))
    previous = 0
    for beat, key, velocity in strokes:
        tick = round(beat * _TICKS_A_BEAT)
        track.append(mido.Message("note_on", note=key, velocity=velocity, time=tick - previous))
        previous = tick
    track.append(mido.MetaMessage("end_of_track", time=_RELEASE_BEATS * _TICKS_A_BEAT))
    song = mido.MidiFile(ticks_per_beat=_TICKS_A_BEAT)
    song.tracks.append(track)
    song.save(file)
