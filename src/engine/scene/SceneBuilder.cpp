/*
 * Turns the expanded text of a scene or template file into nodes and components, in passes over
 * the whole tree. The nodes and components are created first, then fields are loaded, then `bind`
 * entries are resolved, and last OnLoaded is called, so a field can refer to a node written
 * further down. Field loaders call back through Linker for nodes and handlers, which are looked up
 * from the component being read. The passes keep pointers into the description, which has to
 * outlive the build.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/scene/ClassTable.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneText.h"

namespace kv {
namespace {

// "Class.member(arguments)", of which only the member is required.
struct MemberName {
    // "Door.Open(0.5)" gives the class Door, the member "Open" and the arguments "(0.5)". The dot
    // is looked for only ahead of the bracket, so the one in 0.5 doesn't split off a class.
    explicit MemberName(const Data& data) {
        const std::string& text = data.Text();
        const size_t open = std::min(text.find('('), text.size());
        member = text.substr(0, open);
        arguments = text.substr(open);
        if (const size_t dot = member.find('.'); dot != std::string::npos) {
            type = ClassInfo::Find(member.substr(0, dot));
            if (!type)
                data.Fail(fmt::format("unknown class '{}'", member.substr(0, dot)));
            member.erase(0, dot + 1);
        }
    }

    const ClassInfo* type = nullptr;
    std::string member;
    std::string arguments;
};

bool IsDirective(std::string_view key) {
    return key == "when" || key == "unless" || key == "slot";
}

// The text is parsed as a list: "(1, 2)" becomes "[1, 2]", and "()" an empty one. The items then
// take over the file and line of the handler's text, so that an error in reading one points there.
Arguments ReadLiterals(const MethodInfo& method, const std::string& bracketed, const Data& place) {
    Data list = Data::Parse("[" + bracketed.substr(1, bracketed.size() - 2) + "]", place.Place());
    if (list.items.size() != method.parameterCount)
        place.Fail(fmt::format("'{}' takes {} arguments", place.text, method.parameterCount));
    for (Data& item : list.items) {
        item.file = place.file;
        item.line = place.line;
    }
    return method.readArguments(list);
}

class Builder final : Linker {
public:
    Ref<Node> Build(const Data& description, Node& parent, std::string defaultName) {
        root = &CreateNode(description, parent, std::move(defaultName));
        for (const auto& [component, source] : components)
            LoadFields(*component, *source);
        for (const auto& [node, names] : bindings) {
            for (const Data& name : names->IsScalar() ? std::span(names, 1) : std::span(names->List()))
                Bind(*node, name);
        }
        for (const auto& [component, source] : components)
            component->OnLoaded(*source);
        return root;
    }

private:
    Node& CreateNode(const Data& description, Node& parent, std::string defaultName) {
        Node& node = *Node::CreateFromFile(std::move(defaultName), &parent);
        // Set before the entries are read, so that a `layer` of the node's own replaces it and the
        // children, created afterwards, inherit the result.
        node.layer = parent.layer;
        for (const Data& entry : description.Entries()) {
            if (std::isupper(static_cast<unsigned char>(entry.key[0])))
                CreateComponent(node, entry);
            else if (entry.key != "children" && !IsDirective(entry.key))
                SetProperty(node, entry);
        }
        if (const Data* children = description.Find("children")) {
            for (const Data& child : children->List())
                CreateNode(child, node, "node");
        }
        return node;
    }

    // A single number as rotation is an angle about z, and a scale of two numbers leaves z at 1.
    // `bind` is only noted here, as it needs components that may not exist yet.
    void SetProperty(Node& node, const Data& entry) {
        if (entry.key == "name")
            node.name = entry.Text();
        else if (entry.key == "tag")
            node.tag = entry.Text();
        else if (entry.key == "layer")
            node.layer = Layers::FromData(entry);
        else if (entry.key == "active")
            node.SetActive(entry.As<bool>());
        else if (entry.key == "position")
            node.SetLocalPosition(entry.As<Vec3>());
        else if (entry.key == "rotation")
            node.SetLocalRotation(Euler(entry.IsScalar() ? Vec3(0, 0, entry.As<float>()) : entry.As<Vec3>()));
        else if (entry.key == "scale")
            node.SetLocalScale(entry.items.size() == 2 ? Vec3(entry.As<Vec2>(), 1) : entry.As<Vec3>());
        else if (entry.key == "bind")
            bindings.emplace_back(&node, &entry);
        else
            entry.Fail(fmt::format("unknown key '{}'", entry.key));
    }

    // "Class.suffix" lets a node carry several components of one class.
    void CreateComponent(Node& node, const Data& entry) {
        const ClassInfo* type = ClassInfo::Find(entry.key.substr(0, entry.key.find('.')));
        if (!type || !type->factory)
            entry.Fail(fmt::format("unknown class '{}'", entry.key));
        // `Class: false` drops a component that a style or an included file brought in. The class
        // is checked before this, so an unknown name fails even if the component would be left
        // out.
        if (entry.text == "false" || !ConditionsHold(entry))
            return;
        Component* component = node.Add(*type).get();
        components.emplace_back(component, &entry);
        byClass[type].push_back(component);
    }

    void LoadFields(Component& component, const Data& source) {
        reader = &component;
        for (const Data& entry : source.Entries()) {
            if (const FieldInfo* field = component.Class().FindField(entry.key))
                field->ops->load(field->address(component), entry, *this);
            else if (entry.key == "enabled")
                component.SetEnabled(entry.As<bool>());
            else if (!IsDirective(entry.key))
                entry.Fail(fmt::format("{} has no field '{}'", component.Class().name, entry.key));
        }
    }

    // Only fields whose ops can bind are candidates, and a class before the dot narrows them to
    // that class and those derived from it.
    void Bind(Node& node, const Data& text) {
        const MemberName name(text);
        Component* owner = FindOwner(node, text, [&](const ClassInfo& type) {
            const FieldInfo* field = type.FindField(name.member);
            return field && field->ops->bind && (!name.type || type.IsA(*name.type));
        });
        if (!owner)
            text.Fail(fmt::format("no component has a reference '{}'", text.text));
        const FieldInfo& field = *owner->Class().FindField(name.member);
        if (!field.ops->bind(field.address(*owner), node, text))
            text.Fail(fmt::format("'{}' is bound already", text.text));
    }

    // The nearest fitting component on the way up from `from`, or else the only one in the file.
    Component* FindOwner(Node& from, const Data& place, const std::function<bool(const ClassInfo&)>& fits) {
        // The first fit on the way up wins, even if the file has more. Only when there is none
        // does the whole file count, and then a second candidate is an error, whether of the same
        // class or another. The walk ends at the file's root, whose parent belongs to somebody
        // else.
        for (Node* node = &from; node; node = node == root ? nullptr : node->Parent().get()) {
            for (const auto& component : node->OwnedComponents()) {
                if (fits(component->Class()))
                    return component.get();
            }
        }
        Component* only = nullptr;
        for (const auto& [type, instances] : byClass) {
            if (!fits(*type))
                continue;
            if (only || instances.size() > 1)
                place.Fail(fmt::format("'{}' fits more than one component", place.text));
            only = instances.front();
        }
        return only;
    }

    Node& FindNode(const Data& path) override {
        const std::string& text = path.Text();
        if (text.starts_with('@')) {
            if (!Templates::Exists(text.substr(1)))
                path.Fail(fmt::format("unknown template '{}'", text.substr(1)));
            return *Templates::Get(text.substr(1));
        }
        if (text == ".")
            return *reader->node;
        // The root's parent lies outside the file, so ".." doesn't lead there.
        if (text == ".." && reader->node != root)
            return *reader->node->Parent();
        // The search widens from the reader's own node to each ancestor up to the root, so the
        // nearest match wins. A scope's own name counts only after the nodes below it.
        for (Node* scope = reader->node.get(); scope; scope = scope == root ? nullptr : scope->Parent().get()) {
            if (const Ref<Node> found = scope->Find(text))
                return *found;
            if (scope->name == text)
                return *scope;
        }
        path.Fail(fmt::format("no node '{}'", text));
    }

    Callback<const Arguments&> FindHandler(const Data& text, size_t given) override {
        const MemberName name(text);
        Component* owner = FindOwner(*reader->node, text, [&](const ClassInfo& type) {
            return type.FindMethod(name.member) && (!name.type || type.IsA(*name.type));
        });
        // With no fitting component in the file, a class named in the text is enough to find the
        // method.
        const ClassInfo* type = owner ? &owner->Class() : name.type;
        const MethodInfo* method = type ? type->FindMethod(name.member) : nullptr;
        if (!method)
            text.Fail(fmt::format("unknown handler '{}'", text.text));

        std::optional<Arguments> literals;
        // Written arguments replace those of the caller. With none written, the caller's are
        // passed on if their number is right; otherwise the method must take none. If one is
        // given, "Close" works for a method without parameters, while a method with two fails
        // here.
        if (!name.arguments.empty() || method->parameterCount != given)
            literals = ReadLiterals(*method, name.arguments.empty() ? "()" : name.arguments, text);
        // The literals and the place are copied in, since the callback outlives the text they come
        // from.
        const auto call = [method, literals, place = text.Place()](Object& target, const Arguments& arguments) {
            if (method->call(static_cast<Component&>(target), literals.value_or(arguments)) != CallResult::Done)
                throw DataError(place + ": the handler takes other arguments");
        };
        if (owner)
            return {owner, method->key, call, name.arguments};

        // A template calls on a class of the scene, whose instance is found at each call.
        const auto callInScene = [type, call](Object&, const Arguments& arguments) {
            // Without an instance in the scene the call does nothing.
            if (const std::vector<Component*> found = Scene::FindAll(*type, Search::All); !found.empty())
                call(*found.front(), arguments);
        };
        return {reader, {}, callInScene, name.member + name.arguments};
    }

    Node* root = nullptr;
    Component* reader = nullptr;
    std::vector<std::pair<Component*, const Data*>> components;
    std::vector<std::pair<Node*, const Data*>> bindings;
    std::unordered_map<const ClassInfo*, std::vector<Component*>> byClass;
};

} // namespace

Ref<Node> BuildFromFile(const std::string& path, Node& parent) {
    // The expanded text is a temporary that lives until Build has returned, and the builder's
    // pointers into it aren't used after that.
    return Builder().Build(ExpandSceneFile(path), parent, std::filesystem::path(path).stem());
}

} // namespace kv
