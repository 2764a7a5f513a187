"""The job runner behind `art/build`: it knows what is out of date, and nothing about art."""
