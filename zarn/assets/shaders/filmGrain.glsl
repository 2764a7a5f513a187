// The crawling grain of film stock.
vec4 kernel(vec2 uv) {
    float seed = (uv.x + 4.0) * (uv.y + 4.0) * (speed * time);
    float grain = mod((mod(seed, 13.0) + 1.0) * (mod(seed, 123.0) + 1.0), 0.01) - 0.005;
    return picture(uv) * (1.0 - grain * 16.0 * strength);
}
