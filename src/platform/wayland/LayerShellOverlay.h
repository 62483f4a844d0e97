#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/OverlaySurface.h"
#include "platform/wayland/ShmBuffer.h"
#include "platform/wayland/SurfacePiece.h"
#include "result/Result.h"

struct wl_compositor;
struct wl_cursor_theme;
struct wl_display;
struct wl_output;
struct wl_pointer;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wl_subcompositor;
struct wl_surface;
struct wp_viewport;
struct wp_viewporter;
struct zwlr_layer_shell_v1;
struct zwlr_layer_surface_v1;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;

namespace pomi::platform::wayland {

// The overlay on a Wayland compositor with the layer shell (wlroots compositors, KWin):
// one surface per output on the overlay layer, anchored to the output's edges where the
// panels leave room, never taking the keyboard. It shows nothing itself: what is to be
// seen is drawn on a piece over it for each box. Its areas are laid out as the compositor
// lays out the outputs, shifted so that the first output's corner is (0, 0).
class LayerShellOverlay final : public OverlaySurface {
public:
    // Connects to the compositor of WAYLAND_DISPLAY and waits until every output's surface
    // knows its size; fails without a compositor or without the layer shell.
    static Result<std::unique_ptr<LayerShellOverlay>> connect();
    // What the compositor of WAYLAND_DISPLAY offers, asked over a connection of its own
    // that is closed again.
    enum class Session { Unreachable, WithLayerShell, WithoutLayerShell };
    static Session probeSession();

    ~LayerShellOverlay() override;
    LayerShellOverlay(const LayerShellOverlay&) = delete;
    LayerShellOverlay& operator=(const LayerShellOverlay&) = delete;

    std::vector<Rect> areas() const override;
    void setVisible(bool visible) override;
    void setPainter(Painter painter) override;
    void present(const std::vector<Rect>& shown) override;
    void setInputRegion(const std::optional<std::vector<Rect>>& region) override;
    void setPointerListener(std::function<void(const OverlayPointerEvent&)> listener) override;
    void setAreasListener(std::function<void()> listener) override;
    int eventDescriptor() const override;
    bool dispatchEvents() override;

    // Where the pointer was last over the overlay: Wayland tells a program nothing of the
    // pointer over other programs' windows.
    std::optional<Point> pointerPosition() const;
    // How many times the pointer was seen somewhere new: its last place holds until then.
    std::uint64_t pointerSightings() const { return m_pointerSightings; }
    // A file descriptor that can be read once the pointer was seen somewhere new;
    // takePointerNews answers whether it was, and reads it.
    int pointerNewsDescriptor() const { return m_pointerNews; }
    bool takePointerNews();
    // How long the seat's pointer and keyboard have been left alone, to within a second,
    // where the compositor tells it (ext-idle-notify, or KDE's idle protocol).
    std::optional<std::chrono::milliseconds> inputIdleTime() const;
    // Takes the pointer over the whole overlay (on) or only inside the input region (off).
    void setTakesAllInput(bool all);
    // The physical size of the output nearest to a point, in millimetres; 0 when unknown.
    std::pair<int, int> physicalSizeNear(Point point) const;

    // Called by the protocol's listeners.
    struct Output;
    void addGlobal(wl_registry* registry, std::uint32_t name, const std::string& interface,
                   std::uint32_t version);
    void removeGlobal(std::uint32_t name);
    void outputConfigured(Output& output, std::uint32_t serial, std::uint32_t width,
                          std::uint32_t height);
    void outputMoved(Output& output, std::int32_t x, std::int32_t y);
    void outputClosed(Output& output);
    void seatCapabilities(std::uint32_t capabilities);
    void pointerEntered(std::uint32_t serial, wl_surface* surface, double x, double y);
    void pointerMoved(double x, double y);
    void pointerButton(std::uint32_t button, bool pressed);
    void pointerLeft();
    void bufferReleased();
    void becameIdle();
    void resumed();

private:
    explicit LayerShellOverlay(wl_display* display);

    void addOutput(std::uint32_t name, wl_output* bound);
    void addSeat(std::uint32_t name, wl_seat* bound);
    void startOutput(Output& output);
    void watchIdleness();
    void applyInputRegion(Output& output);
    void showBackdrop(Output& output);
    void drawOnEveryOutput();
    void draw(Output& output);
    Point origin() const;
    Rect areaOf(const Output& output) const;
    Output* outputOf(wl_surface* surface);
    Point toDesktop(double x, double y) const;
    void flush();
    void tellPointerNews();

    wl_display* m_display;
    wl_registry* m_registry = nullptr;
    wl_compositor* m_compositor = nullptr;
    wl_shm* m_shm = nullptr;
    wl_subcompositor* m_subcompositor = nullptr;
    wp_viewporter* m_viewporter = nullptr;
    wl_seat* m_seat = nullptr;
    std::uint32_t m_seatName = 0;
    wl_pointer* m_pointer = nullptr;
    zwlr_layer_shell_v1* m_layerShell = nullptr;
    zxdg_output_manager_v1* m_xdgOutputs = nullptr;
    ext_idle_notifier_v1* m_idleNotifier = nullptr;
    ext_idle_notification_v1* m_idleNotification = nullptr;
    org_kde_kwin_idle* m_kdeIdle = nullptr;
    org_kde_kwin_idle_timeout* m_kdeIdleTimeout = nullptr;
    // When the user was last busy, once the compositor said they had stopped.
    std::optional<std::chrono::steady_clock::time_point> m_idleSince;
    wl_cursor_theme* m_cursorTheme = nullptr;
    wl_surface* m_cursorSurface = nullptr;
    std::vector<std::unique_ptr<Output>> m_outputs;

    bool m_visible = false;
    bool m_takesAllInput = false;
    std::optional<std::vector<Rect>> m_inputRegion;
    std::vector<Rect> m_shown;        // what there is to see, a box for each piece
    std::vector<Rect> m_outputBoxes;  // draw()'s share of them on one output, kept for reuse
    bool m_redrawWhenReleased = false;
    Output* m_pointerOutput = nullptr;
    double m_pointerX = 0;
    double m_pointerY = 0;
    bool m_pointerSeen = false;
    Point m_pointerLastSeen;
    std::uint64_t m_pointerSightings = 0;
    int m_pointerNews = -1;  // an eventfd
    bool m_pointerNewsPending = false;
    Painter m_painter;
    std::function<void(const OverlayPointerEvent&)> m_pointerListener;
    std::function<void()> m_areasListener;
};

// What the overlay knows of one output and its surface.
struct LayerShellOverlay::Output {
    LayerShellOverlay* overlay = nullptr;
    std::uint32_t name = 0;  // the output's global
    wl_output* output = nullptr;
    zxdg_output_v1* xdgOutput = nullptr;
    std::int32_t x = 0;  // where the compositor lays the output out
    std::int32_t y = 0;
    int millimetresWide = 0;
    int millimetresHigh = 0;
    wl_surface* surface = nullptr;
    zwlr_layer_surface_v1* layerSurface = nullptr;
    int width = 0;  // as the compositor configured the surface; 0 until then
    int height = 0;
    // The surface's own picture, transparent: a single pixel stretched over the output
    // where the compositor can, else the output's size of memory never drawn on.
    std::unique_ptr<ShmBuffer> backdrop;
    wp_viewport* viewport = nullptr;
    std::vector<std::unique_ptr<SurfacePiece>> pieces;
};

}  // namespace pomi::platform::wayland
