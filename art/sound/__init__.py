"""Every effect, ambience, piece of music and spoken line. See docs/sound.md."""
