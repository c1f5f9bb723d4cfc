/*
 * Attaches an accessible name, description and live setting to a window and keeps them until it is
 * destroyed. text_of creates one AccessibleText per window, owned by a subclass procedure and
 * found again through a window property. annotate offers the texts to the system's annotation
 * service; if that fails, the subclass answers WM_GETOBJECT with a NamedAccessible, which wraps
 * the standard object. Whether the annotations pointer is set decides which of the two paths is in
 * use.
 */
#include "launcher/win32/controls/accessibility.h"

// The property ids and the annotation service's class id are defined here.
#include <initguid.h>

#include <commctrl.h>
#include <oleacc.h>

#include <new>
#include <optional>
#include <string>
#include <utility>

#include "launcher/win32/controls/controls.h"
#include "launcher/win32/system/scoped_win.h"

namespace qmr::win32 {

namespace {

// UI Automation's LiveSetting property and its "polite" value.
constexpr GUID LIVE_SETTING_PROPERTY = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG LIVE_SETTING_POLITE = 1;
constexpr UINT_PTR SUBCLASS_ID = 0x51AC;
// Finds a window's texts again (the import library lacks GetWindowSubclass).
constexpr wchar_t TEXT_PROPERTY[] = L"qmr.accessible";

// What one window tells screen readers, kept until the window goes.
struct AccessibleText {
    // An empty name or description means no override, and the standard object's own answer stands.
    std::wstring name;
    std::wstring description;
    bool live = false;
    // Set when Windows took the annotations: then it answers for us.
    ComPtr<IAccPropServices> annotations;
};

// oleacc.dll, loaded from the system folder when a screen reader first asks:
// the launcher imports no DLL beyond the core system ones.
struct Oleacc {
    // The two function pointers lead into this module, so they may be called only while it is
    // held.
    ScopedModule module;
    decltype(&CreateStdAccessibleObject) create_std = nullptr;
    decltype(&LresultFromObject) lresult_from_object = nullptr;

    // LresultFromObject is required, since no answer can be sent without it.
    // CreateStdAccessibleObject may be missing; NamedAccessible then works without an inner
    // object.
    static std::optional<Oleacc> load() {
        Oleacc oleacc;
        oleacc.module.reset(LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
        if (!oleacc.module) return std::nullopt;
        oleacc.create_std = reinterpret_cast<decltype(&CreateStdAccessibleObject)>(
            reinterpret_cast<void*>(GetProcAddress(oleacc.module.get(), "CreateStdAccessibleObject")));
        oleacc.lresult_from_object = reinterpret_cast<decltype(&LresultFromObject)>(
            reinterpret_cast<void*>(GetProcAddress(oleacc.module.get(), "LresultFromObject")));
        if (!oleacc.lresult_from_object) return std::nullopt;
        return oleacc;
    }
};

// MSAA addresses the control itself as child 0 (CHILDID_SELF) in a VT_I4 variant; other values
// mean a part of it, such as one list item.
bool is_self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The BSTR belongs to the caller, who frees it with SysFreeString.
HRESULT text_out(const std::wstring& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = SysAllocString(text.c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The control's standard accessible object with our name and description.
class NamedAccessible final : public IAccessible, public IOleWindow {
public:
    NamedAccessible(HWND window, std::wstring name, std::wstring description, Oleacc oleacc)
        : oleacc_(std::move(oleacc)), window_(window), name_(std::move(name)), description_(std::move(description)) {
        // If this call is not possible or fails, inner_ stays empty, and the methods below test
        // for that before forwarding.
        if (oleacc_.create_std)
            oleacc_.create_std(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(inner_.out()));
    }

    // Hands the object to the one who sent WM_GETOBJECT.
    LRESULT result_for(WPARAM wp) { return oleacc_.lresult_from_object(IID_IAccessible, wp, static_cast<IAccessible*>(this)); }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        // Both base interfaces contain an IUnknown. COM compares that pointer to tell objects
        // apart, so it must come from the same base on each query; IAccessible is the one used.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible)
            *out = static_cast<IAccessible*>(this);
        else if (iid == IID_IOleWindow)
            *out = static_cast<IOleWindow*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        // The pointer handed out counts as a new reference, which the caller releases.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&refs_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local, so returning it after the delete does not touch the freed
        // object.
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0) delete this;
        return left;
    }

    // IOleWindow
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override {
        if (!out) return E_POINTER;
        *out = window_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IDispatch: screen readers use the vtable.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        // Zero tells callers that there is no type information, in line with the E_NOTIMPL answers
        // of the other IDispatch methods.
        if (count) *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible: ours for the control itself, the standard object's for
    // everything else.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
        // Only a question about the control itself gets the stored name. With a list view, child 3
        // goes to the standard object and returns that item's own name.
        if (is_self(child) && !name_.empty()) return text_out(name_, out);
        // S_FALSE is the MSAA answer for "no such text", so a missing inner object reads as an
        // unnamed control and not as an error.
        return inner_ ? inner_->get_accName(child, out) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
        if (is_self(child) && !description_.empty()) return text_out(description_, out);
        return inner_ ? inner_->get_accDescription(child, out) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
        // A role is expected from each accessible object, so without an inner object this reports
        // a plain client area where most other methods give E_NOTIMPL.
        if (inner_) return inner_->get_accRole(child, out);
        if (!out) return E_POINTER;
        out->vt = VT_I4;
        out->lVal = ROLE_SYSTEM_CLIENT;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** out) override {
        return inner_ ? inner_->get_accParent(out) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* out) override {
        return inner_ ? inner_->get_accChildCount(out) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        return inner_ ? inner_->get_accChild(child, out) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
        return inner_ ? inner_->get_accValue(child, out) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
        return inner_ ? inner_->get_accState(child, out) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* out) override {
        return inner_ ? inner_->get_accHelp(child, out) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return inner_ ? inner_->get_accHelpTopic(file, child, topic) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override {
        return inner_ ? inner_->get_accKeyboardShortcut(child, out) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override {
        return inner_ ? inner_->get_accFocus(out) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override {
        return inner_ ? inner_->get_accSelection(out) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
        return inner_ ? inner_->get_accDefaultAction(child, out) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return inner_ ? inner_->accSelect(flags, child) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* width, long* height, VARIANT child) override {
        return inner_ ? inner_->accLocation(x, y, width, height, child) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* out) override {
        return inner_ ? inner_->accNavigate(direction, start, out) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* out) override {
        return inner_ ? inner_->accHitTest(x, y, out) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return inner_ ? inner_->accDoDefaultAction(child) : E_NOTIMPL;
    }
    // The name is fixed by the launcher, so clients cannot change it, while a new value is passed
    // on to the standard object.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return inner_ ? inner_->put_accValue(child, value) : E_NOTIMPL;
    }

private:
    // Private, so the object cannot be placed on the stack or deleted from outside; Release is the
    // way it ends.
    ~NamedAccessible() = default;

    // Starts at one for the creator, which gives that reference up after result_for.
    LONG refs_ = 1;
    // First in, last out: the standard object's code stays loaded while it lives.
    Oleacc oleacc_;
    // Only reported through GetWindow; the handle is not owned and may outlive its window.
    HWND window_;
    // Copies: a screen reader may keep the object after the window is gone.
    std::wstring name_;
    std::wstring description_;
    ComPtr<IAccessible> inner_;
};

// Runs ahead of the control's own procedure, with the window's AccessibleText as its data.
// Messages it does not answer, including requests it fails to serve, go on to DefSubclassProc, so
// the control then behaves as it would without the subclass.
LRESULT CALLBACK accessible_subclass(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR data) {
    auto* text = reinterpret_cast<AccessibleText*>(data);
    switch (msg) {
        case WM_GETOBJECT:
            // The object id is a 32-bit value and OBJID_CLIENT is negative (-4). If lParam arrives
            // zero-extended on 64-bit Windows, a full-width comparison would miss it, hence the
            // cast.
            if (!text->annotations && static_cast<LONG>(lp) == OBJID_CLIENT) {
                // Each request loads the library anew and moves the holder into the object, so
                // every object keeps the code it needs by itself.
                std::optional<Oleacc> oleacc = Oleacc::load();
                if (!oleacc) break;
                auto* object =
                    new (std::nothrow) NamedAccessible(hwnd, text->name, text->description, std::move(*oleacc));
                // The nothrow form gives null here, so no exception has to pass through the window
                // procedure.
                if (!object) break;
                const LRESULT result = object->result_for(wp);
                object->Release();  // the result holds its own reference
                return result;
            }
            break;
        // WM_NCDESTROY is the last message a window gets, so the record can go now. The
        // annotations are cleared while the handle is still valid, and the subclass and the
        // property are removed before the delete so that neither leads to freed memory.
        case WM_NCDESTROY: {
            if (text->annotations) {
                // Names all the properties that annotate can set, whether or not this window had
                // each of them. A property added there belongs in this list too, and the count
                // passed below must match.
                const MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, LIVE_SETTING_PROPERTY};
                text->annotations->ClearHwndProps(hwnd, OBJID_CLIENT, CHILDID_SELF, props, 3);
            }
            RemoveWindowSubclass(hwnd, accessible_subclass, id);
            RemovePropW(hwnd, TEXT_PROPERTY);
            delete text;
            break;
        }
        default:
            break;
    }
    return DefSubclassProc(hwnd, msg, wp, lp);
}

// The window's texts, made on first use; null when the window is gone.
AccessibleText* text_of(HWND window) {
    if (!IsWindow(window)) return nullptr;
    // A window has one record. Calls for the name, the description and the live setting all meet
    // in it, in whatever order they come.
    if (auto* known = static_cast<AccessibleText*>(GetPropW(window, TEXT_PROPERTY))) return known;
    auto* text = new (std::nothrow) AccessibleText;
    if (!text) return nullptr;
    // Once this succeeds, the subclass owns the record and frees it on WM_NCDESTROY; until then it
    // is freed here. SetWindowSubclass works only on the thread that owns the window.
    if (!SetWindowSubclass(window, accessible_subclass, SUBCLASS_ID, reinterpret_cast<DWORD_PTR>(text))) {
        delete text;
        return nullptr;
    }
    SetPropW(window, TEXT_PROPERTY, text);
    return text;
}

// Hands the texts to Windows as annotations; false where it does not take
// them, and then the window answers for itself.
bool annotate(HWND window, AccessibleText& text) {
    // The service is created once per window and reused by later calls. Creation needs COM
    // initialised on this thread; without it the call fails and the window answers WM_GETOBJECT
    // itself.
    if (!text.annotations &&
        FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(text.annotations.out())))) {
        text.annotations.reset();
        return false;
    }
    IAccPropServices* services = text.annotations.get();
    // After the first failure the remaining calls are skipped, because each one is guarded by ok.
    bool ok = true;
    if (!text.name.empty())
        ok = ok && SUCCEEDED(services->SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME,
                                                      text.name.c_str()));
    if (!text.description.empty())
        ok = ok && SUCCEEDED(services->SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                                                      text.description.c_str()));
    // The live setting goes out as an integer variant, unlike the two string properties.
    if (text.live) {
        VARIANT polite{};
        polite.vt = VT_I4;
        polite.lVal = LIVE_SETTING_POLITE;
        ok = ok && SUCCEEDED(services->SetHwndProp(window, OBJID_CLIENT, CHILDID_SELF, LIVE_SETTING_PROPERTY,
                                                   polite));
    }
    // Dropping the service is what switches the subclass to its own answer; while the pointer is
    // set, WM_GETOBJECT is left to Windows.
    if (!ok) text.annotations.reset();
    return ok;
}

}  // namespace

void set_accessible_text(HWND window, std::string_view name, std::string_view description) {
    AccessibleText* text = text_of(window);
    if (!text) return;
    // An empty argument keeps the text from an earlier call. Assigning from c_str() stores the
    // characters up to the first terminator.
    if (!name.empty()) text->name = to_wide(name).c_str();
    if (!description.empty()) text->description = to_wide(description).c_str();
    // Sends everything stored, not just what changed. The result can be ignored because the
    // subclass covers a refusal.
    annotate(window, *text);
}

// Shares the record with set_accessible_text, so either may be called first, and a later call to
// the other sends the live setting again.
void make_live_region(HWND window) {
    AccessibleText* text = text_of(window);
    if (!text) return;
    text->live = true;
    annotate(window, *text);
}

// Only raises the event and carries no text; the screen reader fetches that itself, so the new
// text must be in place before this call.
void announce_live_change(HWND window) {
    if (window) NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, window, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace qmr::win32
