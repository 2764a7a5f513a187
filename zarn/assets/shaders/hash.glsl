// A pseudo-random value from 0 to 1.
float hash(vec2 seed) {
    return fract(sin(dot(seed, vec2(12.9898, 78.233))) * 43758.5453);
}

float hash(float seed) {
    return hash(vec2(seed));
}
