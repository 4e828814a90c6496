// Text for CanvasText.cpp, drawn by the browser on a 2-D canvas: white on
// transparency, one line a line of the text, aligned within the widest line.
// face 0 is the labels' face, 1 the looks' bold captions, 2 colour emoji.
// Returns { width, height, data } (straight-alpha RGBA rows) or null.
Module.dentistDrawText = function (text, pixels, align, face) {
    const canvas = Module.dentistTextCanvas ||
                   (Module.dentistTextCanvas = document.createElement("canvas"));
    const g = canvas.getContext("2d", { willReadFrequently: true });
    const family = face === 2 ? '"Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji"'
                              : '"DejaVu Sans", "Bitstream Vera Sans", Arial, sans-serif';
    const font = (face === 1 ? "bold " : "") + pixels + "px " + family;
    g.font = font;
    const lines = text.split("\n");
    let width = 0;
    for (const line of lines) width = Math.max(width, Math.ceil(g.measureText(line).width));
    const metrics = g.measureText("Hg");
    const ascent = Math.ceil(metrics.fontBoundingBoxAscent || pixels * 0.8);
    const lineHeight = ascent + Math.ceil(metrics.fontBoundingBoxDescent || pixels * 0.25);
    const height = lineHeight * lines.length;
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return null;
    canvas.width = width;
    canvas.height = height;
    g.font = font;
    g.fillStyle = "#fff";
    g.textBaseline = "alphabetic";
    g.textAlign = align === 0 ? "left" : align === 2 ? "right" : "center";
    const x = align === 0 ? 0 : align === 2 ? width : width / 2;
    lines.forEach((line, i) => g.fillText(line, x, i * lineHeight + ascent));
    return { width, height, data: g.getImageData(0, 0, width, height).data };
};
