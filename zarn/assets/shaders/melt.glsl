// The picture runs like wax and sets again.

float lineHash(float seed) {
    return fract(sin(seed) * 43758.5453123);
}

float smoothNoise(float at) {
    return mix(lineHash(floor(at)), lineHash(floor(at) + 1.0), fract(at));
}

vec4 kernel(vec2 uv) {
    float sag = (1.0 + sin(speed * time)) * 0.5 * amplitude;
    uv.y += smoothNoise(time + 50.0 * uv.x) * sag;
    uv.x += smoothNoise(time + 25.0 * uv.y) * sag;
    return picture(clamp(uv, 0.0, 1.0));
}
