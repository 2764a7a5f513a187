"""Inside the reef: the throat, the iris, and the chamber where the crew sleep."""
