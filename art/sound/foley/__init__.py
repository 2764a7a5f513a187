"""The small noises that recipes are layered from, each modelled on what makes it."""
