/* Draws a table of line, pen and rectangle cases with plain GDI calls into a 640 x 440
 * 32-bit DIB section (default graphics mode) and writes, for each case, its calls and the
 * pixels they painted. Run under a reference GDI; the output is committed as the drawing
 * surface's test fixtures.
 *
 * A case is a name and a list of calls, separated by ';':
 *   pen solid|dot W     select a new pen of that style and width (colour red)
 *   bk opaque|transparent
 *   move X Y            MoveToEx
 *   line X Y [X Y ...]  LineTo each point in turn
 *   rect L T R B        Rectangle with a blue brush
 * Every case starts on a white picture with a black 1-pixel pen, the blue brush, a light
 * grey background colour and OPAQUE background mode.
 *
 * Output, per case: "case NAME: CALLS", then one line per run of identical painted rows,
 * "Y[-Y] C X-X X ..." with C a colour letter (P pen red, B brush blue, G background grey,
 * K black) followed by the runs of that colour, then "end". */
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#define WIDTH 640
#define HEIGHT 440
#define MAX_CASES 400
#define MAX_TEXT 4096

static char names[MAX_CASES][64];
static char calls[MAX_CASES][MAX_TEXT];
static int caseCount = 0;

static char* NewCase(const char* name) {
    snprintf(names[caseCount], sizeof names[0], "%s", name);
    calls[caseCount][0] = 0;
    return calls[caseCount++];
}

static void Add(char* text, const char* format, ...) {
    va_list args;
    size_t used = strlen(text);
    va_start(args, format);
    if (used > 0) {
        strcat(text, "; ");
        used += 2;
    }
    vsnprintf(text + used, MAX_TEXT - used, format, args);
    va_end(args);
}

/* The eight mirror images of a vector (dx, dy): signs and the swap of x and y. */
static void Octant(int k, int dx, int dy, int* ox, int* oy) {
    int x = (k & 4) ? dy : dx;
    int y = (k & 4) ? dx : dy;
    *ox = (k & 1) ? -x : x;
    *oy = (k & 2) ? -y : y;
}

static void BuildCases(void) {
    static const int thin[][2] = {{12, 0}, {12, 12}, {12, 6}, {12, 3}, {12, 9},
                                  {12, 5}, {11, 4},  {9, 2},  {13, 7}, {8, 1}};
    static const int wideVectors[][2] = {{12, 0}, {12, 12}, {12, 5}, {12, 6}, {11, 4}, {9, 2}};
    char name[64];
    int i, k, w;

    /* Thin lines: every octant, each drawn both ways. */
    for (i = 0; i < (int)(sizeof thin / sizeof thin[0]); ++i) {
        char* c;
        snprintf(name, sizeof name, "thin %d:%d", thin[i][0], thin[i][1]);
        c = NewCase(name);
        Add(c, "pen solid 1");
        for (k = 0; k < 8; ++k) {
            int dx, dy, x = 40 + 60 * k, y = 40;
            Octant(k, thin[i][0], thin[i][1], &dx, &dy);
            Add(c, "move %d %d; line %d %d", x, y, x + dx, y + dy);
            Add(c, "move %d %d; line %d %d", x + dx, y + 60 + dy, x, y + 60);
        }
    }

    /* Wide pens (and width 0): the same vectors, every octant, both ways. */
    for (w = 0; w <= 5; ++w) {
        for (i = 0; i < (int)(sizeof wideVectors / sizeof wideVectors[0]); ++i) {
            char* c;
            if (w == 1) {
                continue;
            }
            snprintf(name, sizeof name, "width %d %d:%d", w, wideVectors[i][0], wideVectors[i][1]);
            c = NewCase(name);
            Add(c, "pen solid %d", w);
            for (k = 0; k < 8; ++k) {
                int dx, dy, x = 40 + 70 * k, y = 40;
                Octant(k, wideVectors[i][0], wideVectors[i][1], &dx, &dy);
                Add(c, "move %d %d; line %d %d", x, y, x + dx, y + dy);
                Add(c, "move %d %d; line %d %d", x + dx, y + 70 + dy, x, y + 70);
            }
        }
        /* Zero-length lines and stubs of one and two pixels. */
        {
            char* c;
            snprintf(name, sizeof name, "width %d stubs", w);
            c = NewCase(name);
            Add(c, "pen solid %d", w);
            Add(c, "move 20 20; line 20 20");
            Add(c, "move 40 20; line 41 20; move 60 20; line 59 20");
            Add(c, "move 80 20; line 80 21; move 100 20; line 100 19");
            Add(c, "move 120 20; line 122 20; move 140 20; line 138 20");
            Add(c, "move 160 20; line 160 22; move 180 20; line 180 18");
            Add(c, "move 200 20; line 201 21; move 220 20; line 219 19");
        }
    }

    /* Lines of many slopes and lengths from a fixed pseudo-random sequence. */
    for (w = 1; w <= 8; w += (w < 5 ? 1 : 3)) {
        unsigned seed = 12345u + (unsigned)w;
        char* c;
        snprintf(name, sizeof name, "width %d assorted", w);
        c = NewCase(name);
        Add(c, "pen solid %d", w);
        for (i = 0; i < 24; ++i) {
            int x = 30 + 100 * (i % 6), y = 40 + 100 * (i / 6), dx, dy;
            seed = seed * 1103515245u + 12345u;
            dx = (int)((seed >> 16) % 61) - 30;
            seed = seed * 1103515245u + 12345u;
            dy = (int)((seed >> 16) % 61) - 30;
            Add(c, "move %d %d; line %d %d", x, y, x + dx, y + dy);
        }
    }

    /* Slopes of 3 : 4, where half the width of a 5- or 10-pixel pen falls on whole and half
     * pixels across the line. */
    for (w = 5; w <= 10; w += 5) {
        static const int ties[][2] = {{12, 9}, {9, 12}, {60, 45}, {4, 3}};
        for (i = 0; i < (int)(sizeof ties / sizeof ties[0]); ++i) {
            char* c;
            snprintf(name, sizeof name, "width %d %d:%d", w, ties[i][0], ties[i][1]);
            c = NewCase(name);
            Add(c, "pen solid %d", w);
            for (k = 0; k < 8; ++k) {
                int dx, dy, x = 70 + 75 * k, y = 80;
                Octant(k, ties[i][0], ties[i][1], &dx, &dy);
                if (abs(dx) > 30 || abs(dy) > 30) {
                    x = 80 + 150 * (k % 4);
                    y = 80 + 150 * (k / 4);
                }
                Add(c, "move %d %d; line %d %d", x, y, x + dx, y + dy);
            }
        }
    }

    /* The round dots of wider pens. */
    {
        char* c = NewCase("dots 6 to 12");
        for (w = 6; w <= 12; ++w) {
            Add(c, "pen solid %d; move %d 30; line %d 30", w, 40 * w - 200, 40 * w - 200);
        }
    }

    /* Long lines: a shallow width-3 line across the picture, axes, bars. */
    for (w = 1; w <= 5; ++w) {
        char* c;
        snprintf(name, sizeof name, "width %d long", w);
        c = NewCase(name);
        Add(c, "pen solid %d", w);
        Add(c, "move 8 100; line 631 140");
        Add(c, "move 631 200; line 8 190");
        Add(c, "move 20 430; line 60 10");
        Add(c, "move 300 300; line 500 301");
    }
    {
        char* c = NewCase("width 3 bars");
        Add(c, "pen solid 3");
        Add(c, "move 38 357; line 630 357; move 40 5; line 40 356");
        for (i = 0; i < 8; ++i) {
            Add(c, "move %d 355; line %d %d", 61 + 12 * i, 61 + 12 * i, 355 - 40 * i);
        }
        Add(c, "move 200 355; line 200 354; move 212 355; line 212 355");
    }

    /* Polylines like the trend line, with every width. */
    for (w = 1; w <= 5; ++w) {
        static const int ys[] = {300, 280, 290, 250, 250, 260, 200, 210, 150, 152, 160, 100, 90};
        char* c;
        snprintf(name, sizeof name, "width %d polyline", w);
        c = NewCase(name);
        Add(c, "pen solid %d", w);
        Add(c, "move 40 %d", ys[0]);
        for (i = 1; i < (int)(sizeof ys / sizeof ys[0]); ++i) {
            Add(c, "line %d %d", 40 + 8 * i, ys[i]);
        }
        Add(c, "move 200 200; line 230 200 230 230 200 230 200 200");
        Add(c, "move 300 100; line 340 120 300 140 340 160");
    }

    /* Dotted pens, opaque and transparent. */
    for (w = 1; w <= 5; ++w) {
        int mode;
        for (mode = 0; mode < (w == 1 ? 2 : 1); ++mode) {
            char* c;
            snprintf(name, sizeof name, "dot %d %s", w, mode == 0 ? "opaque" : "transparent");
            c = NewCase(name);
            Add(c, "pen dot %d", w);
            if (mode == 1) {
                Add(c, "bk transparent");
            }
            Add(c, "move 10 20; line 60 20; move 60 30; line 10 30");
            Add(c, "move 70 10; line 70 60; move 80 60; line 80 10");
            Add(c, "move 100 10; line 130 40; move 140 10; line 180 25; move 190 10; line 200 50");
            Add(c, "move 10 100; line 30 100 30 120 50 120 50 101");
            Add(c,
                "move 100 100; line 101 100; move 110 100; line 112 100; move 120 100; "
                "line 124 100; move 130 100; line 137 100");
            Add(c, "move 150 100; line 150 100");
            Add(c, "move 41 200; line 400 200; move 41 210; line 42 210");
        }
    }

    /* Rectangles with every pen, corners either way, and thin marks. */
    for (w = 0; w <= 5; ++w) {
        char* c;
        snprintf(name, sizeof name, "rect %d", w);
        c = NewCase(name);
        Add(c, "pen solid %d", w);
        Add(c, "rect 20 20 60 50; rect 120 50 80 20; rect 140 20 144 24; rect 160 20 163 23");
        Add(c, "rect 180 20 182 22; rect 200 20 201 40; rect 210 20 212 40; rect 220 20 223 40");
        Add(c, "rect 230 20 234 40; rect 240 20 260 21; rect 240 30 260 32; rect 240 40 260 43");
        Add(c, "rect 270 20 271 21; rect 280 20 280 40; rect 290 20 310 20");
        Add(c, "rect 320 20 321 22; rect 330 20 332 21; rect 340 21 339 20");
        if (w == 3) {
            Add(c, "rect 1 100 637 439");
        }
        snprintf(name, sizeof name, "frame %d", w);
        c = NewCase(name);
        Add(c, "pen solid %d", w);
        Add(c, "move 20 20; line 60 20 60 50 20 50 20 20");
        Add(c, "move 80 20; line 80 50 120 50 120 20 80 20");
        Add(c, "move 140 20; line 143 20 143 23 140 23 140 20");
        if (w == 3) {
            Add(c, "move 1 100; line 636 100 636 438 1 438 1 100");
        }
    }
    {
        char* c = NewCase("rect 1 transparent");
        Add(c, "pen solid 1; bk transparent; rect 20 20 60 50");
        c = NewCase("rect dot 1");
        Add(c,
            "pen dot 1; rect 20 20 60 50; rect 80 20 83 30; rect 90 20 91 21; rect 100 20 101 30");
        Add(c, "rect 110 20 130 21; rect 140 20 142 22");
        c = NewCase("rect dot 1 transparent");
        Add(c, "pen dot 1; bk transparent; rect 20 20 60 50");
    }
}

static void Fail(const char* what) {
    fprintf(stderr, "gdi_reference: %s failed\n", what);
    exit(1);
}

static char Letter(DWORD pixel) {
    switch (pixel & 0xFFFFFF) {
        case 0xFF0000:
            return 'P';
        case 0x0000FF:
            return 'B';
        case 0xC0C0C0:
            return 'G';
        case 0x000000:
            return 'K';
        default:
            return '?';
    }
}

/* Runs one case's calls on the context; the text is consumed. */
static void Run(HDC dc, char* text) {
    char* call = strtok(text, ";");
    HGDIOBJ stockPen = GetStockObject(BLACK_PEN);
    HPEN pen = NULL;
    while (call != NULL) {
        char word[16], arg[16];
        int x, y, r, b, used;
        while (*call == ' ') {
            ++call;
        }
        if (sscanf(call, "pen %15s %d", arg, &x) == 2) {
            HPEN made = CreatePen(strcmp(arg, "dot") == 0 ? PS_DOT : PS_SOLID, x, RGB(255, 0, 0));
            SelectObject(dc, made);
            if (pen != NULL) {
                DeleteObject(pen);
            }
            pen = made;
        } else if (sscanf(call, "bk %15s", arg) == 1) {
            SetBkMode(dc, strcmp(arg, "transparent") == 0 ? TRANSPARENT : OPAQUE);
        } else if (sscanf(call, "move %d %d", &x, &y) == 2) {
            MoveToEx(dc, x, y, NULL);
        } else if (sscanf(call, "rect %d %d %d %d", &x, &y, &r, &b) == 4) {
            Rectangle(dc, x, y, r, b);
        } else if (sscanf(call, "%15s%n", word, &used) == 1 && strcmp(word, "line") == 0) {
            const char* p = call + used;
            int n;
            while (sscanf(p, "%d %d%n", &x, &y, &n) == 2) {
                LineTo(dc, x, y);
                p += n;
            }
        } else {
            fprintf(stderr, "gdi_reference: bad call '%s'\n", call);
            exit(1);
        }
        call = strtok(NULL, ";");
    }
    SelectObject(dc, stockPen);
    if (pen != NULL) {
        DeleteObject(pen);
    }
}

/* Writes one row's painted pixels as " C X-X X ..." per colour letter; empty when none. */
static void RowRuns(const DWORD* row, char* text) {
    static const char letters[] = "PBGK?";
    int l;
    text[0] = 0;
    for (l = 0; letters[l] != 0; ++l) {
        int x = 0, first = 1;
        while (x < WIDTH) {
            int end;
            if ((row[x] & 0xFFFFFF) == 0xFFFFFF || Letter(row[x]) != letters[l]) {
                ++x;
                continue;
            }
            end = x;
            while (end + 1 < WIDTH && (row[end + 1] & 0xFFFFFF) != 0xFFFFFF &&
                   Letter(row[end + 1]) == letters[l]) {
                ++end;
            }
            text += strlen(text);
            if (first) {
                text += sprintf(text, " %c", letters[l]);
                first = 0;
            }
            if (end > x) {
                sprintf(text, " %d-%d", x, end);
            } else {
                sprintf(text, " %d", x);
            }
            x = end + 1;
        }
    }
}

int main(int argc, char** argv) {
    BITMAPINFO info;
    DWORD* bits = NULL;
    HDC dc;
    HBITMAP dib;
    HBRUSH brush;
    FILE* out;
    int c;

    if (argc != 2) {
        fprintf(stderr, "usage: gdi_reference OUTPUT\n");
        return 2;
    }
    BuildCases();
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = WIDTH;
    info.bmiHeader.biHeight = -HEIGHT; /* top-down rows */
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc = CreateCompatibleDC(NULL);
    dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, (void**)&bits, NULL, 0);
    if (dc == NULL || dib == NULL || bits == NULL) {
        Fail("CreateDIBSection");
    }
    SelectObject(dc, dib);
    brush = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(dc, brush);
    SetBkColor(dc, RGB(0xC0, 0xC0, 0xC0));

    out = fopen(argv[1], "wb");
    if (out == NULL) {
        Fail("fopen");
    }
    fprintf(out,
            "# Pixels painted by a reference GDI for each case, written by tools/gdi-reference.\n");
    fprintf(out, "# Regenerate with that tool; do not edit by hand.\n");
    for (c = 0; c < caseCount; ++c) {
        static char copy[MAX_TEXT];
        int y;
        SetBkMode(dc, OPAQUE);
        GdiFlush();
        for (y = 0; y < WIDTH * HEIGHT; ++y) {
            bits[y] = 0xFFFFFF;
        }
        strcpy(copy, calls[c]);
        Run(dc, copy);
        GdiFlush();
        fprintf(out, "case %s: %s\n", names[c], calls[c]);
        {
            static char previous[WIDTH * 8], current[WIDTH * 8];
            int first = -1;
            for (y = 0; y <= HEIGHT; ++y) {
                current[0] = 0;
                if (y < HEIGHT) {
                    RowRuns(bits + y * WIDTH, current);
                }
                if (first >= 0 && strcmp(current, previous) == 0) {
                    continue;
                }
                if (first >= 0 && previous[0] != 0) {
                    if (y - 1 > first) {
                        fprintf(out, "%d-%d%s\n", first, y - 1, previous);
                    } else {
                        fprintf(out, "%d%s\n", first, previous);
                    }
                }
                strcpy(previous, current);
                first = y;
            }
        }
        fprintf(out, "end\n");
    }
    fclose(out);
    DeleteDC(dc);
    DeleteObject(dib);
    DeleteObject(brush);
    return 0;
}
