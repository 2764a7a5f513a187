"""The station from outside, the reef it stands on, and the diving bell."""
