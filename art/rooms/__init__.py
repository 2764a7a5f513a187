"""The models, a package for each room. A room is a function that calls the kit."""
